// Self-pipe handling of the termination signals.
#include "termination_signals.h"

#include <fcntl.h>
#include <initializer_list>
#include <signal.h>
#include <unistd.h>

namespace karvello {
namespace {

volatile sig_atomic_t receivedSignal = 0;
int wakePipe[2] = {-1, -1};

void onTerminationSignal(int signalNumber) {
  receivedSignal = signalNumber;
  const char byte = 1;
  [[maybe_unused]] const auto ignored = ::write(wakePipe[1], &byte, 1);
}

}  // namespace

void installTerminationSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read returns so the wait can end
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) sigaction(signalNumber, &action, nullptr);
}

void ignoreTerminationSignals() {
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) signal(signalNumber, SIG_IGN);
}

int pendingTerminationSignal() { return receivedSignal; }

int terminationWakeFd() { return wakePipe[0]; }

}  // namespace karvello
