// The signals the terminal layer answers. SIGTERM, SIGHUP and SIGINT end Karvello
// through the normal way out, so the terminal is restored; SIGCONT after a stop asks
// for the screen to be set up again. The handlers only record the signal and wake the
// key wait, which does the work.
#pragma once

namespace karvello {

void installProcessSignals();
// The signal that asked the program to end, or 0.
int pendingTerminationSignal();
// Whether the program was continued after a stop since the last call.
bool takeContinued();
// Readable once a signal has arrived; the key wait polls it with the keyboard.
int signalWakeFd();

}  // namespace karvello
