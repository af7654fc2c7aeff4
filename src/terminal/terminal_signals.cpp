// Flags and a self-pipe for the stop, continue and resize signals.
#include "terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace karvello {
namespace {

std::atomic<bool> stopRequested{false};
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};
int wakePipe[2] = {-1, -1};

void wake() {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const auto ignored = ::write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

void onStop(int) {
  stopRequested = true;
  wake();
}
void onContinue(int) {
  continued = true;
  wake();
}
void onResize(int) {
  resized = true;
  wake();
}

void install(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void installTerminalSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  install(SIGTSTP, onStop);
  install(SIGCONT, onContinue);
  install(SIGWINCH, onResize);
}

bool takeStopRequest() { return stopRequested.exchange(false); }
bool takeContinued() { return continued.exchange(false); }
bool takeResize() { return resized.exchange(false); }

int terminalSignalWakeFd() { return wakePipe[0]; }

void drainTerminalSignalWake() {
  char bytes[64];
  while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

void stopNow() {
  signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  install(SIGTSTP, onStop);
}

}  // namespace karvello
