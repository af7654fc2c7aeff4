// The ESC/P interpreter's state machine: print position, double width and
// double-strike, and the pages it fills. Command lengths come from escp_commands.
#include "printer_stream.h"

#include <algorithm>

#include "escp_commands.h"

namespace karvello {
namespace {

constexpr unsigned char kBackspace = 8, kTab = 9, kLineFeed = 10, kVerticalTab = 11,
                        kFormFeed = 12, kCarriageReturn = 13, kShiftOut = 14,
                        kDoubleWidthCancel = 20, kEscape = 27, kDelete = 127;
constexpr int kTabSpacing = 8;

class StreamReader {
 public:
  explicit StreamReader(int linesPerPage) : linesPerPage_(std::max(1, linesPerPage)) {
    pages_.emplace_back();
  }

  void read(std::string_view stream) {
    std::size_t index = 0;
    while (index < stream.size()) {
      const unsigned char code = static_cast<unsigned char>(stream[index++]);
      if (code == kEscape) {
        if (index < stream.size()) index += escape(stream.substr(index));
      } else {
        control(code);
      }
    }
  }

  std::vector<PrintedPage> takePages() {
    while (pages_.size() > 1 && pages_.back().runs.empty()) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  // Acts on an ESC command and returns how many bytes after the ESC it took.
  std::size_t escape(std::string_view command) {
    switch (command[0]) {
      case 'G': doubleStrike_ = true; break;
      case 'H': doubleStrike_ = false; break;
      case kShiftOut: doubleWidth_ = true; break;
      case '@': doubleStrike_ = false; doubleWidth_ = false; break;
      default: break;
    }
    return std::min(escCommandLength(command), command.size());
  }

  void control(unsigned char code) {
    switch (code) {
      case kCarriageReturn: column_ = 1; doubleWidth_ = false; break;
      case kLineFeed:
      case kVerticalTab: lineFeed(); break;
      case kFormFeed: newPage(); break;
      case kBackspace: column_ = std::max(1, column_ - widthFactor()); break;
      case kTab: tab(); break;
      case kShiftOut: doubleWidth_ = true; break;
      case kDoubleWidthCancel: doubleWidth_ = false; break;
      default:
        if (code >= 32 && code != kDelete) print(code);
        break;
    }
  }

  int widthFactor() const { return doubleWidth_ ? 2 : 1; }

  void lineFeed() {
    column_ = 1;
    doubleWidth_ = false;
    if (row_ == linesPerPage_) newPage();
    else ++row_;
  }

  void newPage() {
    pages_.emplace_back();
    row_ = 1;
    column_ = 1;
    doubleWidth_ = false;
  }

  void tab() {
    const int next = (column_ - 1) / kTabSpacing * kTabSpacing + kTabSpacing + 1;
    if (next <= kPrinterColumns) column_ = next;
  }

  void print(unsigned char code) {
    if (column_ + widthFactor() - 1 > kPrinterColumns) lineFeed();
    std::vector<GlyphRun>& runs = pages_.back().runs;
    const bool continuesRun = !runs.empty() && runs.back().row == row_ &&
                              runs.back().widthFactor == widthFactor() &&
                              runs.back().doubleStrike == doubleStrike_ &&
                              runs.back().column + static_cast<int>(runs.back().text.size()) *
                                                       widthFactor() == column_;
    if (!continuesRun) runs.push_back({row_, column_, widthFactor(), doubleStrike_, {}});
    runs.back().text.push_back(static_cast<char>(code));
    column_ += widthFactor();
  }

  int linesPerPage_;
  std::vector<PrintedPage> pages_;
  int row_ = 1;
  int column_ = 1;
  bool doubleWidth_ = false;
  bool doubleStrike_ = false;
};

}  // namespace

std::vector<PrintedPage> interpretPrinterStream(std::string_view stream, int linesPerPage) {
  StreamReader reader(linesPerPage);
  reader.read(stream);
  return reader.takePages();
}

}  // namespace karvello
