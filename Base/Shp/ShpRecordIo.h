#ifndef SHP_RECORD_IO_H
#define SHP_RECORD_IO_H

#include <climits>
#include <fstream>
#include <functional>
#include <string>

// Token-level helpers shared by every tagged text record reader and writer.
// A record is a sequence of white-space separated tokens; writers put every
// token on its own line and flush.
class ShpRecordIo {
 public:
  // What a tag handler of readRecord returns for a tag it does not know.
  static const int UNKNOWN_TAG = INT_MIN;

  // The reading loop of every record, called after its opening tag: hands
  // each tag to readTag until closingTag. readTag reads the field or nested
  // record and returns 0, a failure, or UNKNOWN_TAG (logged, failure -1).
  // After a failure one further token is consumed. Input that ends, or a
  // value that does not parse, before the closing tag fails with -1.
  static int readRecord(std::istream& in, const std::string& closingTag,
                        const std::function<int(const std::string&)>& readTag);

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

  // The same for a field of count values; values read before a failure stay.
  template <typename T>
  static bool readFieldValues(std::istream& in, T* values, int count) {
    for (int i = 0; i < count; ++i) {
      if (!readValue(in, values[i])) return false;
    }
    std::string closing;
    return readToken(in, closing);
  }

  // readField as a reader result: 0, or -1 when the input failed.
  template <typename T>
  static int readFieldResult(std::istream& in, T& value) {
    return readField(in, value) ? 0 : -1;
  }

  static void writeToken(std::ostream& out, const std::string& token);

  template <typename T>
  static void writeField(std::ostream& out, const std::string& name, const T& value) {
    out << "<" << name << ">" << std::endl << value << std::endl << "</" << name << ">" << std::endl;
  }

  // A field of count values, one per line.
  template <typename T>
  static void writeFieldValues(std::ostream& out, const std::string& name, const T* values, int count) {
    out << "<" << name << ">" << std::endl;
    for (int i = 0; i < count; ++i) out << values[i] << std::endl;
    out << "</" << name << ">" << std::endl;
  }
};

#endif
