// The ScreenFrame: the CP437 frame strings that the forms draw, built once at start.
// The double-line boxes are 78 characters wide and drawn from column 2, with the
// column divider as the 45th character (screen column 46).
#pragma once

#include <string>

namespace karvello {

struct ScreenFrame {
  std::string frameTop;
  std::string frameRow;
  std::string frameBottom;
  std::string frameRule;
  std::string hintBlank;
  std::string frameWideRow;
  std::string frameRuleJoin;
  std::string frameRuleSplit;
  std::string blankLine;
};

const ScreenFrame& screenFrame();

// The closing edge of the full-width frame, composed where it is drawn.
std::string frameWideBottom();

}  // namespace karvello
