// karvello-plot's input: the ladder's CSV read whole, from a path or, for "-", standard
// input. A file that cannot be read is a FileError (print/command_line.h); the
// chart's output is AtomicOutput's.
#pragma once

#include <string>

namespace karvello {

std::string readInput(const std::string& input);

}  // namespace karvello
