// The table menu's row 2 and its keys. Q leaves like M although row 2 does not offer it.
#include "table_menu.h"

#include "console/key_texts.h"
#include "mode_line.h"

namespace karvello {
namespace {

constexpr ModeLineText kTableMenuLine[] = {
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

struct TableKey {
  char key;
  Screen screen;
};
constexpr TableKey kTableKeys[] = {
    {'M', Screen::MainMenu},
    {'Q', Screen::MainMenu},
    {'P', Screen::PowderQuicknessTable},
    {'N', Screen::NomenclatureTable},
    {'S', Screen::SaamiPressureTable},
};

}  // namespace

Screen runTableMenu(Console& console) {
  drawModeLine(console, kTableMenuLine);
  for (;;) {
    const std::string key = console.nextKey();
    for (const TableKey& entry : kTableKeys)
      if (keys::isHotKey(key, entry.key)) return entry.screen;
  }
}

}  // namespace karvello
