// karvello-print: reads a printer stream in pieces, lays out each page as soon as it is
// complete and writes it, as PDF or PNG, into files that are put in place only once
// every page is written. Bad use, an unreadable input or an unwritable output end with
// status 2; a rendering failure or a stream longer than --max-pages with status 1;
// each with one line on standard error naming the file and the reason.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/command_line.h"
#include "print/atomic_output.h"
#include "print/page_renderer.h"
#include "print/print_font.h"
#include "print/escp_interpreter.h"
#include "print/stop_signals.h"
#include "signals/signal_policy.h"
#include "signals/termination_signals.h"

namespace karvello {
namespace {

constexpr int kBadUse = 2;
constexpr int kRenderingFailed = 1;
constexpr std::size_t kPieceSize = std::size_t{1} << 16;

// The stream runs past --max-pages.
class PageLimitReached : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The printer stream, from a file or standard input, a piece at a time.
class Input {
 public:
  explicit Input(const std::string& path) : name_(path == "-" ? "standard input" : path), buffer_(kPieceSize) {
    if (path == "-") return;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) fail(errno);
    if (S_ISDIR(status.st_mode)) fail(EISDIR);
  }
  ~Input() {
    if (fd_ != STDIN_FILENO) ::close(fd_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  const std::string& name() const { return name_; }

  // The next piece; empty at the end of the stream.
  std::string_view next() {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
      if (got >= 0) return {buffer_.data(), static_cast<std::size_t>(got)};
      if (errno != EINTR) fail(errno);
      stopIfInterrupted();
    }
  }

 private:
  [[noreturn]] void fail(int error) const { throw FileError("cannot read " + name_ + ": " + std::strerror(error)); }

  std::string name_;
  int fd_ = STDIN_FILENO;
  std::vector<char> buffer_;
};

// Where finished pages go until the run has succeeded.
class PageOutput {
 public:
  virtual ~PageOutput() = default;
  virtual void add(const PrintedPage& page) = 0;
  virtual void commit() = 0;
};

class PdfOutput final : public PageOutput {
 public:
  PdfOutput(const PrintOptions& options, const PrintFont& font)
      : file_(options.output), document_(options.paper, font, file_) {}
  void add(const PrintedPage& page) override { document_.addPage(page); }
  void commit() override {
    document_.finish();
    file_.commit();
  }

 private:
  AtomicOutput file_;
  PdfDocument document_;
};

// Each page is written to its own temporary file at once; all of them are put in
// place at the end.
class PngOutput final : public PageOutput {
 public:
  PngOutput(const PrintOptions& options, const PrintFont& font) : output_(options.output), writer_(options.paper, font) {}
  void add(const PrintedPage& page) override {
    auto file = std::make_unique<AtomicOutput>(pngPagePath(output_, static_cast<int>(files_.size()) + 1));
    writer_.write(page, *file);
    file->close();
    files_.push_back(std::move(file));
  }
  void commit() override {
    for (auto& file : files_) file->commit();
  }

 private:
  std::string output_;
  PngPageWriter writer_;
  std::vector<std::unique_ptr<AtomicOutput>> files_;
};

void warnAboutMissingGlyphs(const PrintFont& font) {
  if (font.missingCodes().empty()) return;
  std::cerr << "karvello-print: warning: the font " << font.family() << " has no glyph for "
            << font.missingCodes().size() << " code page 437 characters\n";
}

std::string pageLimitMessage(const PrintOptions& options, const std::string& input) {
  const std::string left = options.outputKind == OutputKind::PdfToStandardOutput
                               ? "the PDF on standard output is left unfinished"
                               : options.output + " is left as it was";
  return input + " has more than " + std::to_string(options.maxPages) + " pages (see --max-pages); " + left;
}

void print(const PrintOptions& options) {
  Input input(options.input);
  const PrintFont font(options.font);
  warnAboutMissingGlyphs(font);
  std::unique_ptr<PageOutput> output;
  if (options.outputKind == OutputKind::PngPages) output = std::make_unique<PngOutput>(options, font);
  else output = std::make_unique<PdfOutput>(options, font);
  int pages = 0;
  EscpInterpreter reader(options.paper.linesPerPage, [&](const PrintedPage& page) {
    stopIfInterrupted();
    if (++pages > options.maxPages) throw PageLimitReached(pageLimitMessage(options, input.name()));
    output->add(page);
  });
  for (std::string_view piece = input.next(); !piece.empty(); piece = input.next()) {
    reader.read(piece);
    stopIfInterrupted();
  }
  reader.finish();
  output->commit();
}

int run(const std::vector<std::string>& arguments) {
  PrintOptions options;
  try {
    options = parsePrintCommandLine(arguments);
  } catch (const UsageError& error) {
    std::cerr << usageLine("karvello-print", error.what());
    return kBadUse;
  }
  try {
    switch (options.action) {
      case PrintOptions::Action::ShowHelp: std::cout << helpText(); return 0;
      case PrintOptions::Action::ShowVersion: std::cout << "karvello-print " KARVELLO_VERSION "\n"; return 0;
      case PrintOptions::Action::Print: print(options); return 0;
    }
  } catch (const FileError& error) {
    std::cerr << "karvello-print: " << error.what() << "\n";
    return kBadUse;
  } catch (const Interrupted& interrupted) {
    endBySignal(interrupted.signalNumber);  // the files are gone by now
  } catch (const std::exception& error) {
    std::cerr << "karvello-print: " << error.what() << "\n";
    return kRenderingFailed;
  }
  return 0;
}

}  // namespace
}  // namespace karvello

int main(int argc, char** argv) {
  using namespace karvello;
  installSignalPolicy(SignalPolicy::PrintTool);
  const int status = run(std::vector<std::string>(argv + 1, argv + argc));
  if (const int signalNumber = pendingTerminationSignal()) endBySignal(signalNumber);  // one that came with no file begun
  return status;
}
