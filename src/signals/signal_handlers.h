// The handlers the signal policy installs, each beside the state it records into.
// Only signal_policy.cpp uses this header; the rest of the program reads the state
// through termination_signals.h, job_control_signals.h and crash_restore.h.
#pragma once

namespace karvello::signal_handlers {

// Records the first termination signal and wakes the waits while the signals are held
// (the screens, a printout); otherwise ends the program by it at once.
void onTermination(int signalNumber);
// A write into a pipe without a reader fails with EPIPE while the signals are held;
// otherwise SIGPIPE ends the program as by default.
void onBrokenPipe(int signalNumber);
// The wake-up pipe of the termination signals, created once.
void openTerminationWake();
// Held for the whole run (the screens, the print tools), not for one printout only.
void holdForever();
// Whether a hold is live (a printout under way, or the whole run).
bool signalsHeld();

void onStopRequest(int signalNumber);
void onContinue(int signalNumber);
void onResize(int signalNumber);
void openJobControlWake();

// Restores the terminal when armed, then raises the signal again, by then with its
// default action (SA_RESETHAND, SA_NODEFER), so the crash ends the program as it would have.
void onCrash(int signalNumber);
[[noreturn]] void onTerminate();

}  // namespace karvello::signal_handlers
