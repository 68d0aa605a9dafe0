#ifndef GPH_RECORD_SUPPORT_H
#define GPH_RECORD_SUPPORT_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SysLog.h"
#include "TestEnv.h"

// Files for the tagged-record tests: records are read from and written to
// real file streams, as the engine's readers and writers take them.
namespace gph_record_test {

inline std::string freshPath(const std::string& name) {
  static int counter = 0;
  return test_env::homeDirectory() + "/" + name + std::to_string(++counter) + ".txt";
}

// A stream over the text; the record's opening tag is not part of it.
inline std::ifstream recordStream(const std::string& text) {
  const std::string path = freshPath("record");
  test_env::writeFile(path, text);
  return std::ifstream(path);
}

// What object.write produces, and its result.
template <typename T>
std::string writtenText(T& object, int* result = nullptr) {
  const std::string path = freshPath("written");
  {
    std::ofstream out(path);
    const int written = object.write(out);
    if (result) *result = written;
  }
  return test_env::readFile(path);
}

// The tags of a record in order (values left out).
inline std::vector<std::string> tagsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tags;
  std::string token;
  while (in >> token) {
    if (token.size() > 2 && token.front() == '<' && token.back() == '>') tags.push_back(token);
  }
  return tags;
}

// Reads text, whose first token is the record's opening tag, into object.
template <typename T>
int readBack(T& object, const std::string& text) {
  std::ifstream in = recordStream(text);
  std::string opening;
  in >> opening;
  return object.read(in);
}

// Sends the log to a file of the test home (call once the home exists).
inline void logToFile() {
  if (!game_log_file.is_open()) {
    game_log_file.open(test_env::homeDirectory() + "/gph_unit_log.txt", std::ios::out | std::ios::trunc);
  }
}

inline std::string logText() {
  logToFile();
  game_log_file.flush();
  return test_env::readFile(test_env::homeDirectory() + "/gph_unit_log.txt");
}

}  // namespace gph_record_test

#endif
