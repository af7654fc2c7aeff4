// What every signal does in each of Karvello's programs, set by its main (a
// subcommand's handlers at its first printout): the only code that changes a signal's
// disposition. The other files of this folder keep
// the handlers' state, which the rest of the program reads (the flags, the wake-up
// pipes), and never install anything.
#pragma once

#include <signal.h>

namespace karvello {

enum class SignalPolicy {
  // karvello's screens. SIGPIPE and SIGXFSZ are ignored: a printer pipe without a
  // reader and a file-size limit are write errors. Every default-fatal signal but the
  // crashes (termination_signals.h) is recorded and wakes the key wait, which hands
  // the terminal back and ends by it; SIGTSTP, SIGCONT and SIGWINCH are recorded for
  // the key wait (job_control_signals.h); a crash restores the terminal
  // (crash_restore.h), except under AddressSanitizer, whose own handlers report it.
  Screens,
  // karvello's subcommands. SIGXFSZ is ignored. The default-fatal signals and SIGPIPE
  // act at once as by default, except while a printout is under way
  // (SignalsHeldForPrintout): then they are what they are in the screens. Their
  // handlers are installed when the first printout begins (installPrintoutHandlers).
  Subcommand,
  // karvello-print and karvello-plot. SIGXFSZ is ignored; SIGTERM, SIGHUP and SIGINT
  // are recorded, so that the run removes the files it had begun and then ends by the
  // signal; the rest keep their default actions.
  PrintTool,
};

// A signal ignored when the program starts (as under nohup) stays ignored. Before
// ncurses starts, so that it leaves these signals to us.
void installSignalPolicy(SignalPolicy policy);

// A subcommand's first printout begins (SignalsHeldForPrintout): the handlers of its
// policy are installed now, once; for the other policies they are there already. A
// signal ignored when the program started stays ignored.
void installPrintoutHandlers();

// The screens are on their way out: later termination signals (a closing terminal
// sends SIGHUP more than once) must not break into restoring the terminal and exiting.
void ignoreTerminationSignals();

// Ends the program by the signal, with its default action, so that its parent sees
// what it would have seen. For after the terminal is back and the files are cleaned up.
[[noreturn]] void endBySignal(int signalNumber);

// Stops the process as SIGTSTP does by default; returns once it is continued, or at
// once when the kernel refuses the stop (an orphaned process group).
void stopNow();

// The signals the policy ignores, for a program started from Karvello (a spooler) to
// get their default actions back.
sigset_t ignoredSignals();

// In a process forked to outlive Karvello (the spooler's watchman): the signals the
// policy handles get their default actions back, so they end it as they would end any
// process, and never write into Karvello's wake-up pipes.
void leaveSignalPolicy();

}  // namespace karvello
