// The two printer ports: a file or device opened for appending on first use and kept
// open, and a spooler command that receives each printout as one job on its standard
// input. Every problem becomes a printer failure: cannot open is "not ready", no room
// is "out of paper", any other write error, a broken pipe or a failing spooler is a
// device fault.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "failure.h"
#include "printer_port.h"
#include "termination_signals.h"

extern char** environ;

namespace karvello {
namespace {

[[noreturn]] void failWrite(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) throw Failure(FailureKind::PrinterOutOfPaper);
  if (error == EAGAIN || error == ETIMEDOUT) throw Failure(FailureKind::PrinterNotReady);
  throw Failure(FailureKind::PrinterDeviceFault);
}

void writeAll(int fd, std::string& pending) {
  std::size_t written = 0;
  while (written < pending.size()) {
    // A printer that stopped taking bytes blocks the write; a termination signal
    // interrupts it and must still end the program.
    if (const int signalNumber = pendingTerminationSignal()) {
      pending.erase(0, written);
      throw ProgramEnd{128 + signalNumber};
    }
    const ssize_t result = ::write(fd, pending.data() + written, pending.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      pending.erase(0, written);
      failWrite(error);
    }
    written += static_cast<std::size_t>(result);
  }
  pending.clear();
}

class FilePort final : public PrinterPort {
 public:
  explicit FilePort(std::string path) : path_(std::move(path)) {}
  ~FilePort() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void send(std::string_view bytes) override {
    open();
    pending_.append(bytes);
  }
  void flush() override {
    if (fd_ >= 0) writeAll(fd_, pending_);
  }
  void endPrintout() override { flush(); }
  void abandonPrintout() noexcept override { pending_.clear(); }

 private:
  void open() {
    if (fd_ >= 0) return;
    // Past a file size limit the kernel would end Karvello with SIGXFSZ, leaving the
    // terminal raw; ignored, the write fails with EFBIG and the printer is out of paper.
    signal(SIGXFSZ, SIG_IGN);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ < 0) throw Failure(FailureKind::PrinterNotReady);
  }

  std::string path_;
  int fd_ = -1;
  std::string pending_;
};

class SpoolerPort final : public PrinterPort {
 public:
  explicit SpoolerPort(std::string command) : command_(std::move(command)) {}
  ~SpoolerPort() override { abandonPrintout(); }

  void send(std::string_view bytes) override {
    start();
    pending_.append(bytes);
  }
  void flush() override {
    if (fd_ >= 0) writeAll(fd_, pending_);
  }
  void endPrintout() override {
    if (child_ < 0) return;
    try {
      flush();
    } catch (...) {
      abandonPrintout();
      throw;
    }
    ::close(fd_);
    fd_ = -1;
    const int status = reap();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure(FailureKind::PrinterDeviceFault);
  }
  void abandonPrintout() noexcept override {
    pending_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ < 0) return;
    // The job is incomplete; a spooler that neither reads nor ends would otherwise
    // keep Karvello waiting here for ever.
    ::kill(child_, SIGTERM);
    reap();
  }

 private:
  // The job starts with the printout's first byte. The spooler's own output would
  // land on Karvello's screen, so it goes to /dev/null.
  void start() {
    if (child_ >= 0) return;
    // A spooler that stops reading must give a write error, not end Karvello.
    signal(SIGPIPE, SIG_IGN);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw Failure(FailureKind::PrinterNotReady);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child starts with the default SIGPIPE action, as a spooler expects.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"/bin/sh", "-c", command_.c_str(), nullptr};
    pid_t child = -1;
    const int result = posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[0]);
    if (result != 0) {
      ::close(pipeEnds[1]);
      throw Failure(FailureKind::PrinterNotReady);
    }
    child_ = child;
    fd_ = pipeEnds[1];
  }

  int reap() noexcept {
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    return status;
  }

  std::string command_;
  pid_t child_ = -1;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace

std::unique_ptr<PrinterPort> openPrinterPort(const std::string& destination) {
  if (!destination.empty() && destination.front() == '|')
    return std::make_unique<SpoolerPort>(destination.substr(1));
  return std::make_unique<FilePort>(destination);
}

}  // namespace karvello
