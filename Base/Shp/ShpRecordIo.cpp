#include "ShpRecordIo.h"

bool ShpRecordIo::readToken(std::istream& in, std::string& token) {
  token.clear();
  return static_cast<bool>(in >> token);
}

void ShpRecordIo::writeToken(std::ostream& out, const std::string& token) { out << token << std::endl; }
