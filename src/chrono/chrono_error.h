// ChronoError: a chronograph file that cannot be read into strings of shots, as one
// line a user can act on ("LOG.CSV line 14: series 2 has no end row '----'"). The
// command line turns it into bad use; nothing in this folder catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace karvello {

struct ChronoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace karvello
