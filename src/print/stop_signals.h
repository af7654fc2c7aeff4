// SIGTERM, SIGHUP and SIGINT during a run of karvello-print or karvello-plot: recorded,
// not acted on at once, so that the run can remove the files it had begun before it
// ends by the signal. A read or write they interrupt returns, so the run notices soon.
// SIGXFSZ is ignored, so a file-size limit is a write error like a full disk.
#pragma once

namespace karvello {

void installStopSignals();
// The signal that asked the run to stop, or 0.
int pendingStopSignal();
// A stop signal came: the run unwinds, its files removed, and ends by that signal.
struct Interrupted {
  int signalNumber;
};
// Throws Interrupted once a stop signal has come.
void stopIfInterrupted();
// Ends the process by the signal, with its default action, as its caller expects.
[[noreturn]] void endByStopSignal(int signalNumber);

}  // namespace karvello
