/*
 * Drives the reading of tagged records: readRecord takes a token, lets the caller's handler
 * consume what belongs to it, and repeats until the closing tag or a failure.
 */
#include "ShpRecordIo.h"

#include "SysLog.h"

int ShpRecordIo::readRecord(std::istream& in, const std::string& closingTag,
                            const std::function<int(const std::string&)>& readTag) {
  int result = 0;
  std::string token;
  if (!readToken(in, token)) return -1;
  while (token != closingTag && result == 0) {
    result = readTag(token);
    if (result == UNKNOWN_TAG) {
      SYS_LOG("Unknown tag: " << token);
      result = -1;
    }
    // The handler's own failure code takes precedence over the end of input.
    if (!readToken(in, token)) return result != 0 ? result : -1;
  }
  return result;
}

bool ShpRecordIo::readToken(std::istream& in, std::string& token) {
  token.clear();
  return static_cast<bool>(in >> token);
}

void ShpRecordIo::writeToken(std::ostream& out, const std::string& token) { out << token << std::endl; }
