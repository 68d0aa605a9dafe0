#ifndef SHP_RECORD_IO_H
#define SHP_RECORD_IO_H

#include <fstream>
#include <string>

// Token-level helpers shared by every tagged text record reader and writer.
// A record is a sequence of white-space separated tokens; writers put every
// token on its own line and flush.
class ShpRecordIo {
 public:
  // Reads the next token; false when the input has ended or failed.
  static bool readToken(std::istream& in, std::string& token);

  // Reads one value with the stream's extraction for T; false (stream left
  // failed) when the input ended or the token does not parse.
  template <typename T>
  static bool readValue(std::istream& in, T& value) {
    T read_value{};
    if (!(in >> read_value)) return false;
    value = read_value;
    return true;
  }

  // Reads a field's value and then its closing tag, which is not checked.
  template <typename T>
  static bool readField(std::istream& in, T& value) {
    std::string closing;
    return readValue(in, value) && readToken(in, closing);
  }

  static void writeToken(std::ostream& out, const std::string& token);

  template <typename T>
  static void writeField(std::ostream& out, const std::string& name, const T& value) {
    out << "<" << name << ">" << std::endl << value << std::endl << "</" << name << ">" << std::endl;
  }
};

#endif
