// The shared calculator cycle: row 2 written once, then each pass followed by the quit
// line and its key. The passes themselves live with their calculators.
#include "calculator.h"

#include "console/checked_math.h"
#include "console/key_texts.h"
#include "console/number_text.h"
#include "shell/menu_key_hint.h"
#include "shell/screen_frame.h"

namespace karvello {
namespace {

void drawOpening(Console& console, const CalculatorScreen& calculator) {
  // The print window is still rows 3 to 24 of the menu, so this wipes its hot-key bar.
  console.setColors(0, 7);
  console.clearWindow();
  console.setPrintWindow();
  console.moveCursor(2, 1);
  console.setColors(11, 1);
  console.putLine(screenFrame().blankLine);
  console.moveCursor(2, 2);
  console.putText(calculator.title);
  console.setColors(14);
  console.putText(calculator.hint);
  drawMenuKeyHint(console, 72);
}

void drawQuitLine(Console& console, const CalculatorScreen& calculator) {
  console.moveCursor(calculator.quitRow, 8);
  console.setColors(14);
  console.putText("Q");
  console.setColors(0);
  console.putLine(calculator.quitText);
}

}  // namespace

Screen runCalculator(Console& console, const CalculatorScreen& calculator) {
  drawOpening(console, calculator);
  for (;;) {
    if (calculator.pass(console) == PassEnd::LeaveToMainMenu) return Screen::MainMenu;
    drawQuitLine(console, calculator);
    // Every key but Q, "m" and "M" among them, asks for another value.
    if (keys::isHotKey(console.nextKey(), 'Q')) return Screen::MainMenu;
  }
}

void startPass(Console& console, WorkArea workArea, std::initializer_list<std::string_view> frameRows) {
  console.setPrintWindow(3, 24);
  console.setColors(0, 7);
  if (workArea == WorkArea::Clear) console.clearWindow();
  int row = 7;
  for (std::string_view frameRow : frameRows) {
    console.moveCursor(row++, 2);
    console.putLine(frameRow);
  }
}

Entry readEntry(Console& console) {
  console.setColors(4);
  Entry entry;
  entry.text = console.readLine(false);
  entry.value = storeSingle(parseNumber(entry.text));
  return entry;
}

}  // namespace karvello
