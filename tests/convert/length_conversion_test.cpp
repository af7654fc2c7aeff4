// The four length conversions: the result line each entry gives, and its colours.
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace karvello {
namespace {

using testing::openCalculator;
using testing::resultLine;
using testing::ScreenHarness;

struct Conversion {
  char menuKey;
  const char* entry;
  int column;
  const char* resultLine;
};

TEST(LengthConversion, ResultLineForEachEntry) {
  const Conversion cases[] = {
      {'m', "100", 47, " 100 METERS EQUAL 109.4 YARDS"},
      {'m', "1000", 47, " 1000 METERS EQUAL1093.6 YARDS"},
      {'m', "9999", 47, " 9999 METERS EQUAL%10935.0 YARDS"},  // too wide for "####.#"
      {'m', "-5", 47, "-5 METERS EQUAL  -5.5 YARDS"},
      {'m', "", 47, " 0 METERS EQUAL   0.0 YARDS"},
      {'m', "abc", 47, " 0 METERS EQUAL   0.0 YARDS"},
      {'y', "100", 47, " 100 YDS. EQUAL  91.4 METERS"},
      {'l', "7.62", 48, " 7.62 MM's EQUAL .300 INCHES"},
      {'l', "30", 48, " 30 MM's EQUAL %1.181 INCHES"},
      // The two millimeter conversions are each other's inverse: 25.4 mm to the inch.
      {'l', "25.4", 48, " 25.4 MM's EQUAL %1.000 INCHES"},
      {'i', "0.308", 48, " .308  Inches EQUAL  7.82 mm's."},
      {'i', "1", 48, " 1  Inches EQUAL 25.40 mm's."},
      {'i', "5", 48, " 5  Inches EQUAL %127.00 mm's."},
      {'i', "", 48, " 0  Inches EQUAL  0.00 mm's."},
  };
  for (const Conversion& c : cases) {
    ScreenHarness screen;
    openCalculator(screen, c.menuKey, std::string(c.entry) + "\r");
    EXPECT_EQ(screen.run(), -1);
    EXPECT_EQ(resultLine(screen, 8, c.column), c.resultLine) << c.menuKey << " " << c.entry;
  }
}

TEST(LengthConversion, ResultLineColours) {
  // Entry "100": the operand, the blue text after it, the red result and the unit text.
  struct Colours {
    char menuKey;
    int column;
    int operand, unit;
  };
  const Colours cases[] = {{'m', 47, 4, 4}, {'y', 47, 4, 1}, {'l', 48, 1, 1}, {'i', 48, 4, 1}};
  for (const Colours& c : cases) {
    ScreenHarness screen;
    openCalculator(screen, c.menuKey, "100\r");
    screen.run();
    const std::string row = screen.console().cells().rowText(8);
    const std::size_t after = row.find_first_not_of(' ', static_cast<std::size_t>(c.column + 4));
    const std::size_t result = row.find_first_of("0123456789%", row.find("EQUAL"));
    const std::size_t unit = row.find_first_not_of(' ', row.find(' ', result));
    EXPECT_EQ(screen.foreground(8, c.column + 1), c.operand) << c.menuKey;
    EXPECT_EQ(screen.foreground(8, static_cast<int>(after) + 1), 1) << c.menuKey;
    EXPECT_EQ(screen.foreground(8, static_cast<int>(result) + 1), 4) << c.menuKey;
    EXPECT_EQ(screen.foreground(8, static_cast<int>(unit) + 1), c.unit) << c.menuKey;
  }
}

}  // namespace
}  // namespace karvello
