// The files of karvello-print and karvello-plot: the input read whole (a path, or "-"
// for standard input) and an output file whose every write error is reported. A
// file that cannot be read or written is bad use (UsageError, print/command_line.h).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace karvello {

std::string readInput(const std::string& input);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OutputFile = std::unique_ptr<std::FILE, FileCloser>;

OutputFile openOutput(const std::string& path);

// Closes the file; UsageError when a write or the close failed.
void closeOutput(OutputFile file, const std::string& path);

}  // namespace karvello
