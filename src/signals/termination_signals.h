// The termination signals: every signal whose default action ends a program, but the
// crashes and SIGPIPE and SIGXFSZ, which the policy treats apart (signal_policy.h).
// Where they are held, the handler only records the first of them and wakes the waits
// through a self-pipe; the screens, a printer's wait and the print tools then unwind
// the normal way (the terminal handed back, a spooler job stopped, temporary files
// removed) and end by that signal.
#pragma once

#include <vector>

namespace karvello {

// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU,
// SIGPROF, SIGIO, SIGPWR, SIGSTKFLT and the real-time signals.
std::vector<int> terminationSignals();

// The signal that asked the program to end, or 0.
int pendingTerminationSignal();
// Readable once a termination signal has arrived; the key wait and the printer's wait
// poll it.
int terminationWakeFd();
// The terminal hung up: the program ends as SIGHUP would end it.
void noteHangUp();

// A subcommand's printout ('karvello book print', a dope card): while one lives, the
// termination signals end the printout, and its spooler job with it, as in the screens,
// and a spooler that stops reading is a printer fault, not SIGPIPE.
class SignalsHeldForPrintout {
 public:
  SignalsHeldForPrintout();
  ~SignalsHeldForPrintout();
  SignalsHeldForPrintout(const SignalsHeldForPrintout&) = delete;
  SignalsHeldForPrintout& operator=(const SignalsHeldForPrintout&) = delete;
};

}  // namespace karvello
