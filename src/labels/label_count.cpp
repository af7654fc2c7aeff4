// The count entry, its bound, the alignment wait and the label run. Any count is
// taken as typed (text that is not a number reads 0 and still prints one label);
// only a count above kMostLabels is refused and asked again.
#include "label_count.h"

#include <string>
#include <string_view>

#include "core/checked_math.h"
#include "core/number_text.h"
#include "print_label.h"
#include "ui/colors.h"

namespace karvello {
namespace {

constexpr int kMessageRow = 11;
constexpr int kMessageColumn = 10;
constexpr std::string_view kTooManyLabels = "At Most 9999 Labels Can Be Printed In One Run.";

void readCount(Console& console, LabelSheet& sheet, bool refusedBefore) {
  console.setColors(kBodyText, kWorkArea);
  console.clearWindow();
  if (refusedBefore) {
    console.moveCursor(kMessageRow, kMessageColumn);
    console.setColors(kFigure);
    console.putText(kTooManyLabels);
    console.setColors(kBodyText);
  }
  console.moveCursor(7, 10);
  console.putText("How Many Labels To Print:  ");
  console.setColors(kFigure);
  sheet.labelCount = storeSingle(parseNumber(console.readLine(true)));
}

}  // namespace

Screen runLabelCount(Console& console, LabelSheet& sheet) {
  console.setPrintWindow(3, 24);  // the outline's window; clearWindow keeps row 2
  bool refused = false;
  for (;;) {
    readCount(console, sheet, refused);
    if (sheet.labelCount <= kMostLabels) break;
    refused = true;
  }
  if (refused) {
    console.setColors(kBodyText);
    console.moveCursor(kMessageRow, kMessageColumn);
    console.putText(std::string(kTooManyLabels.size(), ' '));
  }

  console.moveCursor(9, 10);
  console.setColors(kFigure);
  console.putText("ALIGN LABELS, ");
  console.setColors(kBodyText);
  console.putLine("press any key to print.");
  console.waitKey();

  printLabelRun(console, sheet);
  return Screen::MainMenu;
}

}  // namespace karvello
