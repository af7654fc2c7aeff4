// SIGTSTP, SIGCONT and SIGWINCH in the screens. Their handlers only record the signal
// and wake the key wait, where the terminal is handed back before a stop (stopNow in
// signal_policy.h), taken again after any stop (SIGSTOP from outside included), and
// followed to its new size.
#pragma once

namespace karvello {

// Each says whether its signal arrived since it was last asked.
bool takeStopRequest();
bool takeContinued();
bool takeResize();
// Readable after any of the three; the key wait polls it and drains it.
int jobControlWakeFd();
void drainJobControlWake();

}  // namespace karvello
