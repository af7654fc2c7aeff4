// SIGTSTP, SIGCONT and SIGWINCH for the terminal layer. Their handlers only record the
// signal and wake the key wait, where the terminal is handed back before a stop, taken
// again after any stop (SIGSTOP from outside included), and followed to its new size.
#pragma once

namespace karvello {

// Before ncurses starts, so that it leaves these signals to us.
void installTerminalSignals();
// Each says whether its signal arrived since it was last asked.
bool takeStopRequest();
bool takeContinued();
bool takeResize();
// Readable after any of the three; the key wait polls it and drains it.
int terminalSignalWakeFd();
void drainTerminalSignalWake();
// Stops the process as SIGTSTP does by default; returns once it is continued, or at
// once when the kernel refuses the stop (an orphaned process group).
void stopNow();

}  // namespace karvello
