// Self-pipe handling of the termination signals, and the ending by a signal.
#include "termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace karvello {
namespace {

volatile sig_atomic_t receivedSignal = 0;
int wakePipe[2] = {-1, -1};

// Every signal whose default action ends the process, but the ones a fault of the
// program itself raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS):
// those cannot be returned from.
std::vector<int> terminationSignals() {
  std::vector<int> signals = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                              SIGVTALRM, SIGXCPU, SIGPROF, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) signals.push_back(signalNumber);
  return signals;
}

void onTerminationSignal(int signalNumber) {
  const int savedErrno = errno;
  if (receivedSignal == 0) receivedSignal = signalNumber;
  const char byte = 1;
  [[maybe_unused]] const auto ignored = ::write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

bool ignoredAtStart(int signalNumber) {
  struct sigaction current {};
  return sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void installTerminationSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  signal(SIGPIPE, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read or write returns so the wait can end
  for (int signalNumber : terminationSignals())
    if (!ignoredAtStart(signalNumber)) sigaction(signalNumber, &action, nullptr);
}

void ignoreTerminationSignals() {
  for (int signalNumber : terminationSignals()) signal(signalNumber, SIG_IGN);
}

int pendingTerminationSignal() { return receivedSignal; }

int terminationWakeFd() { return wakePipe[0]; }

void noteHangUp() {
  if (receivedSignal == 0) receivedSignal = SIGHUP;
}

void endBySignal(int signalNumber) {
  signal(signalNumber, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signalNumber);
  _exit(128 + signalNumber);  // a signal whose default action does not end the process
}

}  // namespace karvello
