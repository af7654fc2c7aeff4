// One spooler job: the command run by /bin/sh in a process group of its own, with a
// pipe from Karvello as its standard input and its output discarded. It owns starting,
// noticing the end (a pidfd, which the console can wait on beside the keyboard) and
// stopping a job cut short; writing the printout into the pipe is the port's.
#pragma once

#include <sys/types.h>

#include <string>

namespace karvello {

class SpoolerJob {
 public:
  // Starts the command; a job that cannot be started is a printer that is not ready.
  explicit SpoolerJob(const std::string& command);
  // A job still running is stopped as at the end of the program.
  ~SpoolerJob();
  SpoolerJob(const SpoolerJob&) = delete;
  SpoolerJob& operator=(const SpoolerJob&) = delete;

  // The write end of the job's standard input, until closeInput.
  int input() const { return input_; }
  // The end of the printout: the spooler reads to the end of its input, and what it
  // leaves unread stays countable for succeeded.
  void endInput() noexcept;
  void closeInput() noexcept;
  // Readable (POLLIN) once the job has ended.
  int endNotice() const { return endNotice_; }
  // Reaps the ended job: true when it exited with status 0 having read every byte
  // (where the kernel can tell: /proc mounted).
  bool succeeded();

  // SIGTERM to the job's process group, and SIGKILL 2 s later if any of it is left.
  // While the program goes on, it waits for the job here (a termination signal cuts
  // that short); when `programEnding`, it waits a moment only and leaves the SIGKILL
  // to a watchman process, so that the program can end at once.
  void stop(bool programEnding) noexcept;

 private:
  bool endsWithin(int milliseconds, bool untilTerminationSignal) const noexcept;
  int reap() noexcept;  // the wait status

  pid_t process_ = -1;  // also the process group
  int input_ = -1;
  int endNotice_ = -1;
  int unreadWatch_ = -1;  // a read end of the job's input pipe, never read, only counted
};

}  // namespace karvello
