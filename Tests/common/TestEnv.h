#ifndef TEST_ENV_H
#define TEST_ENV_H

#include <string>

namespace test_env {

// The private folder this test process uses as HOME (and XDG_DATA_HOME's parent).
const std::string& homeDirectory();

// A fresh, empty folder below the private HOME, unique within the process.
std::string makeTempDirectory(const std::string& hint = "tmp");

// The generated resource folder of the build tree, with a trailing "/".
std::string resourceDirectory();

// Whole file as bytes; empty when it cannot be read.
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace test_env

#endif
