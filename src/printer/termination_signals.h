// The signals that end a program by default (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU, SIGPROF, the real-time signals and the rest)
// end Karvello through the normal way out, so the terminal is handed back first; then
// the program ends by the same signal, so its parent sees what it would have seen.
// The handler only records the signal and wakes the key wait. SIGPIPE is ignored: it
// comes only from a printer pipe without a reader, which is a printer failure.
#pragma once

namespace karvello {

// A signal ignored when Karvello starts (as under nohup) stays ignored.
void installTerminationSignals();
// The signal that asked the program to end, or 0.
int pendingTerminationSignal();
// Readable once a termination signal has arrived; the key wait polls it with the keyboard.
int terminationWakeFd();
// The terminal hung up: the program ends as SIGHUP would end it.
void noteHangUp();
// The program is on its way out: later termination signals (a closing terminal sends
// SIGHUP more than once) must not break into restoring the terminal and exiting.
void ignoreTerminationSignals();
// Ends the program by the signal, with its default action. For after the terminal is back.
[[noreturn]] void endBySignal(int signalNumber);

}  // namespace karvello
