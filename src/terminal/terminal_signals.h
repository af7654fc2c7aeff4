// SIGTSTP, SIGCONT and SIGWINCH for the terminal layer. Their handlers only record the
// signal and wake the key wait, where the terminal is handed back before a stop, taken
// again after any stop (SIGSTOP from outside included), and followed to its new size.
// And the last resort of a crash: the terminal's settings and reset text, kept ready
// for a signal handler that may do nothing but tcsetattr and write.
#pragma once

#include <string>
#include <termios.h>

namespace karvello {

// A crash (SEGV, ABRT, BUS, FPE, SYS, TRAP) or an exception that reaches
// std::terminate puts back `settings` and writes `resetText` (at most 255 bytes kept),
// then ends as it would have: the default action, core dump and status unchanged.
// Left out under AddressSanitizer, whose own handlers report the crash.
void armCrashRestore(const termios& settings, const std::string& resetText);
void disarmCrashRestore();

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
