// The powder quickness screen: where the three columns of lines stand, the two
// continuation lines, row 2, and that only M leaves.
#include <gtest/gtest.h>

#include "console/key_texts.h"
#include "support/screen_harness.h"

namespace karvello {
namespace {

using testing::ScreenHarness;

class PowderQuicknessScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.keys().type("tp");
    ASSERT_EQ(screen.run(), -1);
  }
  ScreenHarness screen;
};

TEST_F(PowderQuicknessScreen, RowTwoPutsTheMenuKeyOneColumnFurtherRight) {
  EXPECT_EQ(screen.row(2),
            " POWDER QUICKNESS TABLES:    (From Fastest to Slowest)" + std::string(18, ' ') + "{M}enu  ");
  EXPECT_EQ(screen.foreground(2, 30), 14);
  EXPECT_EQ(screen.foreground(2, 73), 11);
  EXPECT_EQ(screen.foreground(2, 74), 14);
  EXPECT_EQ(screen.foreground(2, 75), 11);
  EXPECT_EQ(screen.console().windowTop(), 3);
  EXPECT_EQ(screen.console().windowBottom(), 24);
}

TEST_F(PowderQuicknessScreen, FullStopsOfEachColumnStandInOneColumn) {
  // Rows of each column that carry a numbered powder, and where its full stop stands.
  struct Column {
    int fullStop;
    int firstRow;
    int lastRow;
    int continuationRow;
  };
  for (const Column& column : {Column{5, 4, 22, 9}, Column{35, 4, 22, 0}, Column{62, 4, 21, 20}}) {
    for (int row = column.firstRow; row <= column.lastRow; ++row) {
      if (row == column.continuationRow) continue;
      EXPECT_EQ(screen.text(row, column.fullStop, 3), ".  ") << row << " " << column.fullStop;
      EXPECT_NE(screen.text(row, column.fullStop - 1, 1), " ") << row << " " << column.fullStop;
    }
  }
  EXPECT_EQ(screen.text(4, 4, 13), "1.  Norma R-1");
  EXPECT_EQ(screen.text(13, 3, 1), " ");
  EXPECT_EQ(screen.text(14, 3, 19), "10.  Alcan AL - 5  ");
  EXPECT_EQ(screen.text(22, 3, 19), "18.  Hodgdon HS - 7");
  EXPECT_EQ(screen.text(4, 33, 19), "19.  Winchester 630");
  EXPECT_EQ(screen.text(22, 33, 17), "37.  Hodgdon H335");
  EXPECT_EQ(screen.text(4, 60, 13), "38.  IMR 4895");
  EXPECT_EQ(screen.foreground(4, 60), 1);
  EXPECT_EQ(screen.background(4, 60), 7);
}

TEST_F(PowderQuicknessScreen, ContinuationLinesCarryNoNumberAndPushTheRestDown) {
  EXPECT_EQ(screen.text(8, 4, 19), "5.  Du Pont Hi-Skor");
  EXPECT_EQ(screen.text(9, 1, 32), "       700X" + std::string(21, ' '));
  EXPECT_EQ(screen.text(10, 4, 22), "6.  Hercules Green Dot");
  EXPECT_EQ(screen.text(19, 60, 21), "53.  Norma Mag. Rifle");  // ends in column 80
  EXPECT_EQ(screen.text(20, 58, 23), "       Powder (MRP)    ");
  EXPECT_EQ(screen.text(21, 60, 21), "54.  Hodgdon H870" + std::string(4, ' '));
  EXPECT_EQ(screen.text(22, 51, 30), std::string(30, ' '));
  for (int row : {3, 23, 24}) {
    EXPECT_EQ(screen.row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(screen.background(row, 40), 7) << row;
  }
}

TEST(PowderQuicknessKeys, OnlyMLeaves) {
  ScreenHarness screen;
  screen.keys().type("tpqQnlLpt\r");
  for (unsigned char scan : {keys::kDown, keys::kPageDown, keys::kF1}) screen.keys().press(keys::extended(scan));
  EXPECT_EQ(screen.run(), -1);
  EXPECT_EQ(screen.keys().keysLeft(), 0u);
  EXPECT_TRUE(screen.row(2).starts_with(" POWDER QUICKNESS TABLES:"));
  EXPECT_EQ(screen.text(9, 4, 8), "    700X");
}

}  // namespace
}  // namespace karvello
