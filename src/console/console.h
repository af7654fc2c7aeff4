// The Console every screen is written against: the 25 x 80 text screen with its
// cursor, colours and print window, the keyboard with its line editor, and the
// printer stream. It owns the writing rules; the cells it writes are shown by the
// Terminal when the program waits for a key.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "cell_grid.h"
#include "core/printer_lines.h"
#include "printer/printer_port.h"
#include "terminal.h"

namespace karvello {

class Console final : private PrinterWait, private PrinterLines::Sink {
 public:
  Console(Terminal& terminal, PrinterPort& printer);

  // Screen.
  void moveCursor(int row, int column);
  void setColors(int foreground, std::optional<int> background = {}, std::optional<int> border = {});
  void setPrintWindow(int top, int bottom);
  void setPrintWindow();
  void clearWindow();
  void putText(std::string_view text);
  void putLine(std::string_view text = {});
  void putNumber(float value);
  void putPicture(std::string_view picture, float value);

  // Keyboard. pollKey returns at once; nextKey waits in the kernel until a key that
  // pollKey would report arrives, so a key loop never spins.
  std::string pollKey();
  std::string nextKey();
  std::string waitKey();
  std::string readLine(bool stayOnRow);
  std::string readLine(std::string_view prompt, bool stayOnRow);
  [[noreturn]] void endProgram();

  // Printer.
  void printerText(std::string_view text);
  void printerLine(std::string_view text = {});
  void printerNumber(float value);
  void printerPicture(std::string_view picture, float value);
  void printerSpaces(int count);
  // The same stream, for a printout written by a model with no Console.
  PrinterLines& printerLines() { return printerLines_; }
  // The printout now being sent is complete (a spooler job ends here). While the
  // printer keeps it waiting, the screen stays as it is and keys typed are kept.
  void endPrintout();
  // A failure cut the printout short; keys typed while it waited are dropped.
  void abandonPrintout() noexcept;
  // While a capture is set, every byte the printer port takes is appended to it too, so
  // a printout can be kept exactly as it went out. Null ends the capture.
  void capturePrinter(std::string* capture) { printerCapture_ = capture; }

  // State, for the error screen and for tests.
  const CellGrid& cells() const { return cells_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  int windowTop() const { return top_; }
  int windowBottom() const { return bottom_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  int border() const { return border_; }

 private:
  friend class LineEditor;

  unsigned char attribute() const;
  Cell blank() const { return Cell{' ', attribute()}; }
  void writeCharacter(unsigned char character);
  void writeText(std::string_view text);
  void fitRule(std::size_t length);
  void lineEnd();
  void show(bool cursorVisible);
  // The next key: one typed while the printer kept the program waiting, else the terminal's.
  std::string readKey(bool wait);
  bool waitForPrinter(int fd, short events) override;

  void deliver(std::string_view bytes) override;
  void lineEnded() override;

  Terminal& terminal_;
  PrinterPort& printer_;
  CellGrid cells_;
  int row_ = 1;
  int column_ = 1;
  int top_ = 1;
  int bottom_ = 24;
  int foreground_ = 7;
  int background_ = 0;
  int border_ = 0;
  PrinterLines printerLines_{*this};
  std::string* printerCapture_ = nullptr;
  long scrolls_ = 0;  // counts window scrolls, so the line editor can follow its text
  std::deque<std::string> typedAhead_;
};

}  // namespace karvello
