// Self-pipe handling of the termination and continue signals.
#include "process_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace karvello {
namespace {

volatile sig_atomic_t receivedTermination = 0;
volatile sig_atomic_t receivedContinue = 0;
int wakePipe[2] = {-1, -1};

void wake() {
  const char byte = 1;
  [[maybe_unused]] const auto ignored = ::write(wakePipe[1], &byte, 1);
}

void onTerminationSignal(int signalNumber) {
  receivedTermination = signalNumber;
  wake();
}

void onContinue(int) {
  receivedContinue = 1;
  wake();
}

void install(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked wait returns so the signal is seen
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void installProcessSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) install(signalNumber, onTerminationSignal);
  install(SIGCONT, onContinue);
}

int pendingTerminationSignal() { return receivedTermination; }

bool takeContinued() {
  if (!receivedContinue) return false;
  receivedContinue = 0;
  char drained[16];
  while (::read(wakePipe[0], drained, sizeof drained) > 0) {
  }
  return true;
}

int signalWakeFd() { return wakePipe[0]; }

}  // namespace karvello
