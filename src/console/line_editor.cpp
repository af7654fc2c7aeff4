// The line editor behind readLine: overtype and insert, the editing keys, the
// 255-character limit and the Ctrl+C break. The text is echoed by the Console's
// writing rules from where the entry began, so a long entry runs on into the next
// row and may scroll the print window; the editor follows its text when it does.
#include <algorithm>
#include <cctype>
#include <string>

#include "console.h"
#include "failure.h"
#include "key_texts.h"

namespace karvello {

class LineEditor {
 public:
  explicit LineEditor(Console& console)
      : console_(console), anchorRow_(console.row_), anchorColumn_(console.column_) {}

  std::string run(bool stayOnRow);

 private:
  static constexpr std::size_t kLimit = 255;

  bool handle(const std::string& key);  // false once Enter ends the entry
  void handleCharacter(unsigned char character);
  void handleExtended(unsigned char scanCode);
  bool canType() const { return (!insert_ && position_ < text_.size()) || text_.size() < kLimit; }
  void typeCharacter(unsigned char character);
  void moveTo(std::size_t position, bool endsInsert = true);
  void erase(std::size_t from, std::size_t to);
  void previousWord();
  void nextWord();
  [[noreturn]] void breakProgram();
  void redraw();
  void placeCursor();

  Console& console_;
  int anchorRow_;
  int anchorColumn_;
  std::string text_;
  std::size_t position_ = 0;
  bool insert_ = false;
  std::size_t shownLength_ = 0;
};

namespace {

bool isWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) != 0; }

}  // namespace

std::string LineEditor::run(bool stayOnRow) {
  for (;;) {
    console_.show(true);
    const std::string key = console_.readKey(true);
    if (key.empty()) continue;
    if (!handle(key)) break;
  }
  if (!stayOnRow) console_.lineEnd();
  return text_;
}

bool LineEditor::handle(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') {
    handleExtended(static_cast<unsigned char>(key[1]));
  } else if (key.size() == 1) {
    if (key[0] == keys::kEnter) return false;
    handleCharacter(static_cast<unsigned char>(key[0]));
  }
  redraw();
  return true;
}

void LineEditor::handleCharacter(unsigned char character) {
  switch (character) {
    case keys::kBackspace:
      if (position_ > 0) {
        --position_;
        erase(position_, position_ + 1);
      } else if (!text_.empty()) {
        erase(0, 1);
      }
      return;
    case keys::kTab: {
      const std::size_t stop = (position_ / 8 + 1) * 8;
      while (position_ < stop && canType()) typeCharacter(' ');
      if (position_ < stop) console_.terminal_.beep();
      return;
    }
    case keys::kEscape:
    case 21:  // Ctrl+U
      erase(0, text_.size());
      moveTo(0);
      return;
    case 11: moveTo(0); return;             // Ctrl+K: Home
    case 14: moveTo(text_.size()); return;  // Ctrl+N: End
    case 2: previousWord(); return;         // Ctrl+B
    case 6: nextWord(); return;             // Ctrl+F
    case 5:                                 // Ctrl+E: Ctrl+End
      erase(position_, text_.size());
      insert_ = false;
      return;
    case 18: insert_ = !insert_; return;    // Ctrl+R: Ins
    case keys::kCtrlC: breakProgram();
    default: break;
  }
  if (character < 32) {
    console_.terminal_.beep();
    return;
  }
  typeCharacter(character);
}

void LineEditor::handleExtended(unsigned char scanCode) {
  switch (scanCode) {
    case keys::kDelete:
      if (position_ < text_.size()) erase(position_, position_ + 1);
      return;
    case keys::kLeft:
      moveTo(position_ > 0 ? position_ - 1 : 0);
      return;
    case keys::kRight:
      if (position_ < text_.size()) {
        moveTo(position_ + 1);
      } else if (text_.size() < kLimit) {
        text_.push_back(' ');
        moveTo(text_.size());
      } else {
        insert_ = false;
        console_.terminal_.beep();
      }
      return;
    case keys::kHome: moveTo(0); return;
    case keys::kEnd: moveTo(text_.size()); return;
    case keys::kCtrlLeft: previousWord(); return;
    case keys::kCtrlRight: nextWord(); return;
    case keys::kCtrlEnd:
      erase(position_, text_.size());
      insert_ = false;
      return;
    case keys::kInsert: insert_ = !insert_; return;
    default: console_.terminal_.beep(); return;
  }
}

void LineEditor::typeCharacter(unsigned char character) {
  if (!canType()) {
    console_.terminal_.beep();
    return;
  }
  if (!insert_ && position_ < text_.size()) {
    text_[position_] = static_cast<char>(character);
  } else {
    text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(position_), static_cast<char>(character));
  }
  ++position_;
}

void LineEditor::moveTo(std::size_t position, bool endsInsert) {
  position_ = position;
  if (endsInsert) insert_ = false;
}

void LineEditor::erase(std::size_t from, std::size_t to) {
  text_.erase(from, to - from);
  if (position_ > text_.size()) position_ = text_.size();
}

void LineEditor::previousWord() {
  std::size_t at = position_;
  while (at > 0 && !isWordCharacter(text_[at - 1])) --at;
  while (at > 0 && isWordCharacter(text_[at - 1])) --at;
  moveTo(at);
}

void LineEditor::nextWord() {
  std::size_t at = position_;
  while (at < text_.size() && isWordCharacter(text_[at])) ++at;
  while (at < text_.size() && !isWordCharacter(text_[at])) ++at;
  moveTo(at);
}

void LineEditor::breakProgram() {
  redraw();
  console_.lineEnd();
  console_.putLine("*Break*");
  console_.putText("Hit any key to return to system");
  console_.waitKey();
  throw ProgramEnd{0};
}

void LineEditor::redraw() {
  // Write the whole text, then blank what the previous echo showed beyond its end.
  // An entry longer than its window has scrolled its start out of the window: those
  // characters are gone, and the echo begins with the first one on the top row.
  std::size_t first = 0;
  if (anchorRow_ < console_.top_) {
    const std::size_t start = anchorColumn_ > kScreenColumns ? kScreenColumns : anchorColumn_ - 1;
    first = static_cast<std::size_t>(console_.top_ - anchorRow_) * kScreenColumns - start;
    console_.row_ = console_.top_;
    console_.column_ = 1;
  } else {
    console_.row_ = anchorRow_;
    console_.column_ = anchorColumn_;
  }
  const long scrollsBefore = console_.scrolls_;
  const std::size_t cells = std::max(text_.size(), shownLength_);
  for (std::size_t at = first; at < cells; ++at)
    console_.writeCharacter(at < text_.size() ? static_cast<unsigned char>(text_[at]) : ' ');
  anchorRow_ -= static_cast<int>(console_.scrolls_ - scrollsBefore);
  shownLength_ = text_.size();
  placeCursor();
}

void LineEditor::placeCursor() {
  // Offsets count from column 1 of the anchor row; a pending anchor starts the next row.
  const std::size_t start = anchorColumn_ > kScreenColumns ? kScreenColumns : anchorColumn_ - 1;
  const std::size_t offset = start + position_;
  int row;
  int column;
  if (position_ == text_.size() && offset > 0 && offset % kScreenColumns == 0) {
    row = anchorRow_ + static_cast<int>(offset / kScreenColumns) - 1;  // pending after column 80
    column = kScreenColumns + 1;
  } else {
    row = anchorRow_ + static_cast<int>(offset / kScreenColumns);
    column = static_cast<int>(offset % kScreenColumns) + 1;
  }
  // A text longer than a tiny window can push its start above the window; keep the
  // cursor on the part still shown.
  console_.row_ = std::clamp(row, console_.top_, kScreenRows);
  console_.column_ = column;
}

std::string Console::readLine(bool stayOnRow) { return LineEditor(*this).run(stayOnRow); }

std::string Console::readLine(std::string_view prompt, bool stayOnRow) {
  writeText(prompt);
  return readLine(stayOnRow);
}

}  // namespace karvello
