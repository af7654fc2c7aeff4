// The real terminal, on ncursesw: draws the console's cells with CP437 glyphs and DOS
// colours, reads keys through the KeyDecoder, waits in the kernel, follows resizes and
// restores the terminal when it goes out of scope, whichever way the program leaves.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "key_decoder.h"
#include "terminal.h"

namespace karvello {

// Karvello cannot run here: not a terminal, or a terminal type it cannot drive.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesTerminal final : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenView& view) override;
  std::string readKey(bool wait) override;
  bool waitBeside(int fd, short events) override;
  void beep() override;

 private:
  void drawRow(int row, int firstColumn, int lastColumn);
  void drawBorder();
  void placeCursor();
  void handleResize();
  void handBack();
  void suspend();
  bool waitForInput(int other = -1, short events = 0);
  int colourPair(int foreground, int background) const;
  unsigned attributes(unsigned char cellAttribute) const;

  KeyDecoder decoder_;
  std::deque<std::string> pending_;
  CellGrid* cells_ = nullptr;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int border_ = -1;  // the border colour drawn; -1 forces a redraw
  int requestedBorder_ = 0;
  bool tooSmall_ = false;
  bool utf8_ = true;
  bool colour_ = true;
  bool sixteenColours_ = false;
  int unansweredWakes_ = 0;
};

}  // namespace karvello
