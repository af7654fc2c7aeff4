// Reading the input whole and closing an output with its errors checked.
#include "tool_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "print/command_line.h"

namespace karvello {

std::string readInput(const std::string& input) {
  if (input == "-") {
    std::ostringstream bytes;
    bytes << std::cin.rdbuf();
    return std::move(bytes).str();
  }
  std::ifstream file(input, std::ios::binary);
  if (!file) throw UsageError("cannot read " + input + ": " + std::strerror(errno));
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw UsageError("cannot read " + input + ": " + std::strerror(errno));
  return bytes;
}

OutputFile openOutput(const std::string& path) {
  OutputFile file(std::fopen(path.c_str(), "wb"));
  if (!file) throw UsageError("cannot write " + path + ": " + std::strerror(errno));
  return file;
}

void closeOutput(OutputFile file, const std::string& path) {
  const bool failed = std::ferror(file.get()) != 0;
  if (std::fclose(file.release()) != 0 || failed)
    throw UsageError("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace karvello
