// The table menu's row 2 and its keys. Q leaves like M although row 2 does not offer it.
#include "table_menu.h"

#include "ui/colors.h"
#include "ui/hot_keys.h"
#include "ui/mode_line.h"

namespace karvello {
namespace {

constexpr ModeLineText kTableMenuLine[] = {
    {1, kModeText, modeLineBlanks(80), ModeLineText::kPutLine},
    {2, kModeText, "TABLE SELECT:  "},
    {17, kHotLetter, "P"},
    {18, kModeText, "owder Index   "},
    {32, kHotLetter, "N"},
    {33, kModeText, "omenclature   "},
    {47, kHotLetter, "S"},
    {48, kModeText, "AAMI Pressure", ModeLineText::kPutLine},
    {72, kModeText, "{"},
    {73, kHotLetter, "M"},
    {74, kModeText, "}enu", ModeLineText::kPutLine},
};

constexpr HotKey kTableKeys[] = {
    {'M', Screen::MainMenu},
    {'Q', Screen::MainMenu},
    {'P', Screen::PowderQuicknessTable},
    {'N', Screen::NomenclatureTable},
    {'S', Screen::SaamiPressureTable},
};

}  // namespace

Screen runTableMenu(Console& console) {
  drawModeLine(console, kTableMenuLine);
  return waitForHotKey(console, kTableKeys);
}

}  // namespace karvello
