// Test fixture for screens: a Console on the scripted terminal and a printer port on a
// real temporary file. Keys are queued first; the program then runs until it ends or
// waits for a key the script does not have, and the test reads the screen it left.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "shell/session.h"
#include "ui/screen.h"

namespace karvello::testing {

class ScreenHarness {
 public:
  ScreenHarness();
  // Printouts go to this destination instead ("|command" for a spooler); printed()
  // then has nothing.
  explicit ScreenHarness(const std::string& printerDestination);
  ~ScreenHarness();

  ScriptedTerminal& keys() { return terminal_; }
  Console& console() { return *console_; }
  // The state the screens work on; a new harness starts with an empty one.
  Session& session() { return session_; }

  // Runs the dispatch loop from a screen. Returns the exit status if the program
  // ended, or -1 if it stopped waiting for a key the script did not have.
  int run(Screen first = Screen::MainScreen);

  // A row of the screen as UTF-8 text (80 glyphs), and part of it.
  std::string row(int row) const;
  std::string text(int row, int column, int length) const;
  // Foreground and background of a cell.
  int foreground(int row, int column) const;
  int background(int row, int column) const;

  // Every byte sent to the printer so far.
  std::string printed() const;

 private:
  std::filesystem::path printerFile_;
  std::unique_ptr<PrinterPort> printer_;
  ScriptedTerminal terminal_;
  std::unique_ptr<Console> console_;
  Session session_;
};

// CP437 bytes as UTF-8, for comparing screen rows with readable literals.
std::string utf8(std::string_view cp437);

}  // namespace karvello::testing
