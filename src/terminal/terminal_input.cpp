// Poll and read on the terminal, with the wake-up pipes of the signals beside it.
#include "terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "signals/job_control_signals.h"
#include "signals/termination_signals.h"

namespace karvello {

TerminalInput::Event TerminalInput::wait(int timeoutMilliseconds, int other, short otherEvents) {
  pollfd sources[4] = {{fd_, POLLIN, 0},
                       {terminationWakeFd(), POLLIN, 0},
                       {jobControlWakeFd(), POLLIN, 0},
                       {other, otherEvents, 0}};  // poll passes over a negative descriptor
  const int ready = ::poll(sources, 4, timeoutMilliseconds);
  if (ready < 0) return {Event::Kind::Woken, {}};  // a signal
  if (ready == 0) return {Event::Kind::TimedOut, {}};
  if (sources[2].revents & POLLIN) drainJobControlWake();
  if (sources[0].revents & POLLIN) {
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count > 0) return {Event::Kind::Bytes, std::string_view(buffer_.data(), static_cast<std::size_t>(count))};
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return {Event::Kind::Woken, {}};
    return {Event::Kind::HungUp, {}};
  }
  if (sources[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return {Event::Kind::HungUp, {}};
  if (sources[3].revents != 0) return {Event::Kind::OtherReady, {}};
  return {Event::Kind::Woken, {}};
}

}  // namespace karvello
