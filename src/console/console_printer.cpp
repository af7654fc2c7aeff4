// The printer stream of the Console: the printer column, the 80-column wrap, the fit
// rule and the CR LF line end. Bytes go to a PrinterPort unchanged; control codes
// such as ESC G and SO pass through. While the port waits for the printer, the
// keyboard stays live: Ctrl+C is reported to the port, other keys are kept.
#include "console.h"

#include "key_texts.h"
#include "core/number_text.h"

namespace karvello {
namespace {

constexpr int kPrinterWidth = 80;
constexpr char kCarriageReturn = 13;
constexpr char kBackspaceCode = 8;
// The PC's key buffer holds 15 keys; further keys are refused with a beep.
constexpr std::size_t kTypeAheadKeys = 15;

}  // namespace

void Console::deliverToPrinter(std::string_view bytes) {
  printer_.send(bytes);
  if (printerCapture_) printerCapture_->append(bytes);
}

void Console::printerLineEnd() {
  deliverToPrinter("\r\n");
  printerColumn_ = 0;
  printer_.flush(*this);
}

void Console::sendToPrinter(std::string_view bytes) {
  // Bytes go out in runs that end at each automatic line end, so the port sees whole lines.
  std::size_t runStart = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte >= 32) {
      ++printerColumn_;
    } else if (byte == kCarriageReturn) {
      printerColumn_ = 0;
    } else if (byte == kBackspaceCode && printerColumn_ > 0) {
      --printerColumn_;
    }
    if (printerColumn_ == kPrinterWidth) {
      deliverToPrinter(bytes.substr(runStart, at + 1 - runStart));
      runStart = at + 1;
      printerLineEnd();
    }
  }
  if (runStart < bytes.size()) deliverToPrinter(bytes.substr(runStart));
}

void Console::printerFitRule(std::size_t length) {
  const auto room = static_cast<std::size_t>(kPrinterWidth - printerColumn_);
  if (length > room && printerColumn_ != 0) printerLineEnd();
}

void Console::printerText(std::string_view text) {
  printerFitRule(text.size());
  sendToPrinter(text);
}

void Console::printerLine(std::string_view text) {
  printerText(text);
  printerLineEnd();
}

void Console::printerNumber(float value) { printerText(bareNumberText(value)); }

void Console::printerPicture(std::string_view picture, float value) { sendToPrinter(pictureText(picture, value)); }

void Console::printerSpaces(int count) {
  if (count <= 0) return;
  sendToPrinter(std::string(static_cast<std::size_t>(count % kPrinterWidth), ' '));
}

void Console::endPrintout() { printer_.endPrintout(*this); }

bool Console::waitForPrinter(int fd, short events) {
  for (;;) {
    for (std::string key; !(key = terminal_.readKey(false)).empty();) {
      if (key == std::string(1, keys::kCtrlC)) return false;
      if (keys::isUnknown(key)) continue;
      if (typedAhead_.size() < kTypeAheadKeys) typedAhead_.push_back(std::move(key));
      else terminal_.beep();
    }
    if (terminal_.waitBeside(fd, events)) return true;
  }
}

// Keys typed while a printout that failed kept the program waiting were meant for the
// screen that printed; none of them may answer the error screen that follows.
void Console::abandonPrintout() noexcept {
  printer_.abandonPrintout();
  typedAhead_.clear();
}

}  // namespace karvello
