// Flags and a self-pipe for the stop, continue and resize signals.
#include "terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>

namespace karvello {
namespace {

std::atomic<bool> stopRequested{false};
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};
int wakePipe[2] = {-1, -1};

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGSYS, SIGTRAP};
std::atomic<bool> crashArmed{false};
termios crashSettings{};
char crashText[256];
std::size_t crashTextLength = 0;

void restoreForCrash() {
  if (!crashArmed.exchange(false)) return;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &crashSettings);
  for (std::size_t written = 0; written < crashTextLength;) {
    const ssize_t count = ::write(STDOUT_FILENO, crashText + written, crashTextLength - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
}

// SA_RESETHAND has put the default action back, so raising again ends the process as
// the crash would have; SA_NODEFER lets that happen inside the handler.
void onCrash(int signalNumber) {
  restoreForCrash();
  ::raise(signalNumber);
}

[[noreturn]] void onTerminate() {
  restoreForCrash();
  std::abort();
}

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

void armCrashRestore(const termios& settings, const std::string& resetText) {
#if !defined(__SANITIZE_ADDRESS__)
  crashSettings = settings;
  crashTextLength = std::min(resetText.size(), sizeof crashText - 1);
  std::memcpy(crashText, resetText.data(), crashTextLength);
  crashArmed = true;
  struct sigaction action {};
  action.sa_handler = onCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (const int signalNumber : kCrashSignals) sigaction(signalNumber, &action, nullptr);
  std::set_terminate(onTerminate);
#else
  (void)settings;
  (void)resetText;
#endif
}

void disarmCrashRestore() { crashArmed = false; }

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
