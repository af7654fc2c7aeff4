// SIGTERM, SIGHUP and SIGINT end Karvello through the normal way out, so the terminal
// is restored: the handler only records the signal and wakes the key wait, which
// then ends the program.
#pragma once

namespace karvello {

void installTerminationSignals();
// The signal that asked the program to end, or 0.
int pendingTerminationSignal();
// Readable once a termination signal has arrived; the key wait polls it with the keyboard.
int terminationWakeFd();
// The program is on its way out: later termination signals (a closing terminal sends
// SIGHUP more than once) must not break into restoring the terminal and exiting.
void ignoreTerminationSignals();

}  // namespace karvello
