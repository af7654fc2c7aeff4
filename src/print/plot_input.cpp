// Reading the input a piece at a time, its read errors reported.
#include "plot_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "print/command_line.h"
#include "print/ladder_csv.h"
#include "print/stop_signals.h"

namespace karvello {
namespace {

constexpr std::size_t kPieceSize = std::size_t{1} << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class InputFile {
 public:
  explicit InputFile(const std::string& input) : name_(input == "-" ? "standard input" : input) {
    if (input == "-") return;
    fd_ = ::open(input.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) fail(errno);
    struct stat status {};
    const int error = ::fstat(fd_, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (error != 0) {
      ::close(fd_);  // no destructor runs for a constructor that throws
      fail(error);
    }
    owned_ = true;
  }
  ~InputFile() {
    if (owned_) ::close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::string readAll() {
    std::string bytes;
    std::vector<char> piece(kPieceSize);
    for (;;) {
      stopIfInterrupted();
      const ssize_t got = ::read(fd_, piece.data(), piece.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        fail(errno);
      }
      if (got == 0) break;
      if (bytes.size() + static_cast<std::size_t>(got) > kPlotInputLimit)
        throw LadderFormatError(name_ + " is larger than 64 MB: not a ladder CSV");
      bytes.append(piece.data(), static_cast<std::size_t>(got));
    }
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    return bytes;
  }

 private:
  [[noreturn]] void fail(int error) const {
    throw FileError("cannot read " + name_ + ": " + std::strerror(error));
  }

  std::string name_;
  int fd_ = STDIN_FILENO;
  bool owned_ = false;
};

}  // namespace

std::string readInput(const std::string& input) { return InputFile(input).readAll(); }

}  // namespace karvello
