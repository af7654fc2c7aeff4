// The error screen: what it draws over, its keys, and the Retry back to the main screen.
#include <gtest/gtest.h>

#include "support/screen_harness.h"

namespace karvello {
namespace {

using testing::ScreenHarness;

TEST(ErrorTrap, FailureShowsAbortRetryOverTheWholeScreenWindow) {
  ScreenHarness screen;
  screen.keys().fail(FailureKind::DivisionByZero);
  EXPECT_EQ(screen.run(), -1);
  // The main menu leaves the whole screen as window, black on grey: all 25 rows cleared grey.
  EXPECT_EQ(screen.row(1), std::string(80, ' '));
  EXPECT_EQ(screen.row(7), "       THE PROGRAM HAS DETECTED AN INPUT ERROR !" + std::string(32, ' '));
  EXPECT_EQ(screen.text(9, 9, 12), "Abort, Retry");
  EXPECT_EQ(screen.foreground(7, 8), 4);
  EXPECT_EQ(screen.foreground(9, 9), 14);
  EXPECT_EQ(screen.foreground(9, 10), 0);
  EXPECT_EQ(screen.foreground(9, 16), 14);
  EXPECT_EQ(screen.foreground(9, 17), 0);
  for (int row : {1, 7, 25}) EXPECT_EQ(screen.background(row, 40), 7);
}

TEST(ErrorTrap, OnlyAAndRAnswerAndRetryRedrawsTheMainScreen) {
  ScreenHarness screen;
  screen.keys().fail(FailureKind::Overflow);
  screen.keys().type("mM\x1bxq");
  screen.keys().type("r");
  EXPECT_EQ(screen.run(), -1);
  EXPECT_EQ(screen.text(1, 1, 16), " KARVELLO V 3.1 ");
  EXPECT_EQ(screen.text(2, 2, 29), "MENU MODE:  Select from above");
  // Retry clears all 25 rows in blue before drawing, so row 25 is blue now.
  EXPECT_EQ(screen.background(25, 1), 1);
  EXPECT_EQ(screen.row(7), std::string(80, ' '));
}

TEST(ErrorTrap, SecondFailureAfterRetryIsCaughtAgainAndAbortEnds) {
  ScreenHarness screen;
  screen.keys().fail(FailureKind::IllegalArgument);
  screen.keys().type("R");
  screen.keys().fail(FailureKind::PrinterNotReady);
  screen.keys().type("a");
  EXPECT_EQ(screen.run(), 0);
  EXPECT_EQ(screen.text(7, 8, 41), "THE PROGRAM HAS DETECTED AN INPUT ERROR !");
}

}  // namespace
}  // namespace karvello
