// Reading the input whole, its read errors reported.
#include "plot_input.h"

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
  if (!file) throw FileError("cannot read " + input + ": " + std::strerror(errno));
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw FileError("cannot read " + input + ": " + std::strerror(errno));
  return bytes;
}

}  // namespace karvello
