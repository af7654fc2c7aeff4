// The handler of the stop signals: it records the signal, nothing more.
#include "stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace karvello {
namespace {

volatile sig_atomic_t receivedSignal = 0;

void onStopSignal(int signalNumber) { receivedSignal = signalNumber; }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read or write returns
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);  // nohup stays nohup
  }
  // Past a file-size limit a write then fails with EFBIG, which the output reports and
  // cleans up after, instead of the kernel ending the run with its temporary file left.
  ::signal(SIGXFSZ, SIG_IGN);
}

int pendingStopSignal() { return receivedSignal; }

void stopIfInterrupted() {
  if (const int signalNumber = receivedSignal) throw Interrupted{signalNumber};
}

void endByStopSignal(int signalNumber) {
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
  ::_exit(128 + signalNumber);
}

}  // namespace karvello
