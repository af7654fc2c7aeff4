// The terminal's input as bytes: a wait in poll for the keyboard or a signal's wake-up,
// then one read of what has arrived. Only the terminal's own signs count as a hang-up:
// the end of input, a read error such as EIO, POLLHUP.
#pragma once

#include <array>
#include <string_view>

namespace karvello {

class TerminalInput {
 public:
  struct Event {
    enum class Kind { Bytes, TimedOut, Woken, HungUp, OtherReady };
    Kind kind;
    std::string_view bytes;  // for Bytes: valid until the next wait
  };

  explicit TerminalInput(int fd) : fd_(fd) {}

  // timeoutMilliseconds -1 waits until input or a signal. With `other`, a descriptor
  // reporting one of the poll `otherEvents` ends the wait too (OtherReady), so the
  // printer can be waited for beside the keyboard.
  Event wait(int timeoutMilliseconds, int other = -1, short otherEvents = 0);

 private:
  int fd_;
  std::array<char, 4096> buffer_{};
};

}  // namespace karvello
