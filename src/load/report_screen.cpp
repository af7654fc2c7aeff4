// The report screen's mode line, frame, figure table and key loop.
#include "report_screen.h"

#include <string>
#include <string_view>

#include "estimate/estimate.h"
#include "estimate/load_sheet.h"
#include "ui/colors.h"
#include "ui/hot_keys.h"
#include "ui/mode_line.h"
#include "ui/screen_frame.h"

namespace karvello {
namespace {

// One labelled figure: the label in blue, then its value in red right after it.
struct ReportItem {
  int row;
  int column;
  std::string_view label;
  void (*writeValue)(Console&, const LoadSheet&);
};
const ReportItem kItems[] = {
    {6, 4, "CARTRIDGE:  ", [](Console& c, const LoadSheet& sheet) { c.putLine(sheet.cartridgeName); }},
    {6, 48, "CARTRIDGE LENGTH: ", [](Console& c, const LoadSheet& sheet) { c.putNumber(sheet.overallLength); c.putLine(" in."); }},
    {8, 4, "BULLET WGT/LENGTH: ",
     [](Console& c, const LoadSheet& sheet) {
       c.putNumber(sheet.bulletWeight);
       c.putText(" grs. /");
       c.putNumber(sheet.bulletLength);
       c.putLine(" in.");
     }},
    {8, 48, "SEATING DEPTH: ", [](Console& c, const LoadSheet& sheet) { c.putPicture(".##", sheet.seatingDepth); c.putLine(" in."); }},
    {10, 4, "BULLET TRAVEL: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("##.##", sheet.bulletTravel); c.putLine(" inches"); }},
    {10, 48, "SECTIONAL DENSITY: ", [](Console& c, const LoadSheet& sheet) { c.putPicture(".###", sheet.sectionalDensity); c.putLine(); }},
    {12, 4, "EXPANSION RATIO: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("##.##", sheet.expansionRatio); c.putLine(); }},
    {12, 48, "MASS RATIO: ", [](Console& c, const LoadSheet& sheet) { c.putPicture(".##", sheet.massRatio); c.putLine(); }},
    {14, 4, "VOLUME OF BORE: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("#.##", sheet.boreVolume); c.putLine(" cu.in."); }},
    // The bare number form ends in a blank, so these units need none of their own.
    {14, 48, "BARREL LENGTH: ", [](Console& c, const LoadSheet& sheet) { c.putNumber(sheet.barrelLength); c.putLine("inches"); }},
    {16, 4, "CHARGE WEIGHT: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("##.#", sheet.chargeWeight); c.putLine(" grains"); }},
    {16, 48, "LOADING DENSITY: ", [](Console& c, const LoadSheet& sheet) { c.putPicture(".###", sheet.loadingDensity); c.putLine(" %"); }},
    {18, 4, "POWDER INDICATED: ", [](Console& c, const LoadSheet& sheet) { c.putText(sheet.powderAdvice); }},
    {20, 4, "CHAMBER PRESSURE: ", [](Console& c, const LoadSheet& sheet) {
       if (!sheet.chamberPressure) return c.putLine(kPressureNotEstimated);
       c.putPicture("#####.#", *sheet.chamberPressure);
       c.putLine(" C.U.P.");
     }},
    {20, 48, "SAAMI PRESSURE: ", [](Console& c, const LoadSheet& sheet) { c.putNumber(sheet.saamiPressure); c.putLine("C.U.P."); }},
    {22, 4, "VELOCITY: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("####.#", sheet.velocity); c.putLine(" ft. per sec."); }},
    {22, 48, "MUZZLE ENERGY: ", [](Console& c, const LoadSheet& sheet) { c.putPicture("####.#", sheet.muzzleEnergy); c.putLine(" ft.lbs."); }},
};

// The frame of rows 5 to 23; row 18, the powder advice, is the one full-width cell.
std::string ScreenFrame::*const kFrameRows[] = {
    &ScreenFrame::frameTop,  &ScreenFrame::frameRow,      &ScreenFrame::frameRule,    &ScreenFrame::frameRow,
    &ScreenFrame::frameRule, &ScreenFrame::frameRow,      &ScreenFrame::frameRule,    &ScreenFrame::frameRow,
    &ScreenFrame::frameRule, &ScreenFrame::frameRow,      &ScreenFrame::frameRule,    &ScreenFrame::frameRow,
    &ScreenFrame::frameRuleJoin, &ScreenFrame::frameWideRow, &ScreenFrame::frameRuleSplit, &ScreenFrame::frameRow,
    &ScreenFrame::frameRule, &ScreenFrame::frameRow,      &ScreenFrame::frameBottom,
};
constexpr int kFrameTopRow = 5;

// Row 2 from column 54. The "{" at 73 and "}enu" at 75 to 78 are left there by the
// screen before this one (entry form, adjustment, or this screen itself).
void drawReportModeLine(Console& console, const LoadSheet& sheet) {
  const ModeLineText line[] = {
      {2, kModeText, modeLineBlanks(55), ModeLineText::kPutLine},
      {2, kModeText, "REPORT MODE:", ModeLineText::kPutLine},
      {16, kHotLetter, "DATA FOR "},
      {0, kHotLetter, sheet.cartridgeName},
      {54, kModeText, "{"},
      {55, kHotLetter, "A"},
      {56, kModeText, "}djust  {"},
      {65, kHotLetter, "R"},
      {66, kModeText, "eport}", ModeLineText::kPutLine},
      {74, kHotLetter, "M", ModeLineText::kPutLine},
  };
  drawModeLine(console, line);
}

}  // namespace

Screen showReport(Console& console, const LoadSheet& sheet) {
  drawReportModeLine(console, sheet);
  console.setPrintWindow(3, 24);
  console.setColors(kBodyText, kWorkArea);
  console.clearWindow();
  const ScreenFrame& frame = screenFrame();
  for (std::size_t index = 0; index < std::size(kFrameRows); ++index) {
    console.moveCursor(kFrameTopRow + static_cast<int>(index), 2);
    console.putLine(frame.*kFrameRows[index]);
  }
  for (const ReportItem& item : kItems) {
    console.moveCursor(item.row, item.column);
    console.setColors(kLabel);
    console.putText(item.label);
    console.moveCursor(item.row, item.column + static_cast<int>(item.label.size()));
    console.setColors(kFigure);
    item.writeValue(console, sheet);
  }
  console.setPrintWindow();

  static constexpr HotKey kReportKeys[] = {
      {'M', Screen::MainMenu}, {'R', Screen::PrintLoadReport}, {'A', Screen::LoadAdjustment}};
  return waitForHotKey(console, kReportKeys);
}

}  // namespace karvello
