// The fraction and muzzle-energy calculators: their result lines, the failing division
// by a bottom of 0, and what a later pass leaves of the one before.
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace karvello {
namespace {

using testing::atErrorScreen;
using testing::openCalculator;
using testing::resultLine;
using testing::ScreenHarness;

struct TwoEntries {
  const char* first;
  const char* second;
  const char* resultLine;  // row 10 from column 4
};

TEST(FractionCalculator, DecimalForEachFraction) {
  const TwoEntries cases[] = {
      {"3", "8", "THE DECIMAL EQUIVALENT OF  3 / 8  IS .3750"},
      {"7", "16", "THE DECIMAL EQUIVALENT OF  7 / 16  IS .4375"},
      {"1", "3", "THE DECIMAL EQUIVALENT OF  1 / 3  IS .3333"},
      {"1", "64", "THE DECIMAL EQUIVALENT OF  1 / 64  IS .0156"},
      {"5", "4", "THE DECIMAL EQUIVALENT OF  5 / 4  IS %1.2500"},
      {"-3", "8", "THE DECIMAL EQUIVALENT OF -3 / 8  IS %-.3750"},
      {"0", "7", "THE DECIMAL EQUIVALENT OF  0 / 7  IS .0000"},
  };
  for (const TwoEntries& c : cases) {
    ScreenHarness screen;
    openCalculator(screen, 'f', std::string(c.first) + "\r" + c.second + "\r");
    EXPECT_EQ(screen.run(), -1);
    EXPECT_EQ(resultLine(screen, 10, 4), c.resultLine) << c.first << "/" << c.second;
    EXPECT_EQ(screen.text(12, 8, 28), "Quit or any key to continue.");
  }
}

TEST(FractionCalculator, BottomOfZeroReachesTheErrorScreen) {
  for (const char* typed : {"3\r0\r", "3\r\r", "3\rabc\r", "0\r0\r"}) {
    ScreenHarness screen;
    openCalculator(screen, 'f', typed);
    EXPECT_EQ(screen.run(), -1);
    EXPECT_TRUE(atErrorScreen(screen)) << typed;
  }
}

TEST(EnergyCalculator, EnergyForEachLoad) {
  const TwoEntries cases[] = {
      {"150", "2800", "A 150 GRAIN BULLET TRAVELING  2800  FPS CREATES 2611.0 FT.LBS. ENERGY."},
      {"55", "3240", "A 55 GRAIN BULLET TRAVELING  3240  FPS CREATES 1281.9 FT.LBS. ENERGY."},
      {"180", "2700", "A 180 GRAIN BULLET TRAVELING  2700  FPS CREATES 2913.4 FT.LBS. ENERGY."},
      {"750", "3000", "A 750 GRAIN BULLET TRAVELING  3000  FPS CREATES %14986.7 FT.LBS. ENERGY."},
      {"0", "2800", "A 0 GRAIN BULLET TRAVELING  2800  FPS CREATES    0.0 FT.LBS. ENERGY."},
  };
  for (const TwoEntries& c : cases) {
    ScreenHarness screen;
    openCalculator(screen, 'e', std::string(c.first) + "\r" + c.second + "\r");
    EXPECT_EQ(screen.run(), -1);
    EXPECT_EQ(resultLine(screen, 10, 4), c.resultLine) << c.first << " at " << c.second;
    EXPECT_EQ(screen.text(12, 8, 28), "Quit or any key to continue.");
  }
}

// A first entry long enough to run past column 80 wraps to row 9; its last character
// lands in column 1, outside the frame. Letters read as 0, so nothing overflows.
TEST(TwoEntryCalculators, OnlyTheFractionPassClearsWhatTheLastPassLeft) {
  struct Case {
    char menuKey;
    int entryColumn;
    bool keepsOverflow;
  };
  for (const Case& c : {Case{'e', 27, true}, Case{'f', 22, false}}) {
    const std::string longEntry = std::string(static_cast<std::size_t>(81 - c.entryColumn), 'x') + "y";
    ScreenHarness screen;
    openCalculator(screen, c.menuKey, longEntry + "\r1\rx");
    EXPECT_EQ(screen.run(), -1);
    EXPECT_EQ(screen.text(9, 1, 1), c.keepsOverflow ? "y" : " ") << c.menuKey;
    EXPECT_EQ(screen.text(8, 80, 1), c.keepsOverflow ? "x" : " ") << c.menuKey;
    EXPECT_EQ(resultLine(screen, 10, 4), "") << "the frame blanks the old result line";
  }
}

}  // namespace
}  // namespace karvello
