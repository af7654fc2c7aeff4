// The lengths of ESC/P commands, so that a stream from any Epson-style program can be
// read past the commands karvello-print does not act on. What the few commands it acts
// on mean (ESC G, ESC H, ESC SO, ESC @) is left to the ESC/P interpreter (escp_interpreter).
#pragma once

#include <cstddef>
#include <string_view>

namespace karvello {

// The number of bytes the command occupies after its ESC: the command byte, its
// parameters and any data block its length fields announce. `command` starts at the
// byte after ESC and must not be empty. The result is at least 1 and may reach past
// the end of `command` when the stream is cut short; an unknown command counts 1.
std::size_t escCommandLength(std::string_view command);

}  // namespace karvello
