// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "rules/CommaText.h"
#include "rules/PatternTable.h"

namespace landlord {
namespace {

TEST(PatternTable, RowsAsBuiltFromTheirLines) {
  const PatternTable types;
  const struct {
    int Row;
    const char* Code;
    int CardCount, GroupSize, Strength, PlayOrder;
  } rows[] = {
      {1, "93G", 18, 3, 35, 28}, {8, "93E", 12, 3, 25, 26}, {11, "2D1", 12, 3, 20, 25},
      {15, "2C2", 10, 3, 30, 8}, {27, "040", 4, 4, 40, 29}, {31, "010", 1, 1, 1, 1},
      {32, "999", 2, 2, 45, 30},
  };
  for (const auto& r : rows) {
    // A fresh record for each row, so a lookup that wrote nothing could not pass on the values of
    // the row before.
    PatternRow def;
    types.GetDef(r.Row, def);
    EXPECT_EQ(def.Code, Pattern(r.Code)) << "row " << r.Row;
    EXPECT_EQ(def.CardCount, r.CardCount) << "row " << r.Row;
    EXPECT_EQ(def.GroupSize, r.GroupSize) << "row " << r.Row;
    EXPECT_EQ(def.Strength, r.Strength) << "row " << r.Row;
    EXPECT_EQ(def.PlayOrder, r.PlayOrder) << "row " << r.Row;
  }
}

TEST(PatternTable, WalkedRowsStandByDescendingCardCountAndNoPlayOrderIsSix) {
  const PatternTable types;
  // Starts at 2 because each row is compared with the one above it. Equal counts are allowed: rows
  // 8 and 11 both have 12 cards. Row 32 must stay outside this range, as its 2 cards follow the
  // single card of row 31.
  for (int row = 2; row <= kWalkedRows; ++row) {
    EXPECT_GE(types.Row(row - 1).CardCount, types.Row(row).CardCount) << "row " << row;
  }
  for (int row = 1; row <= kPatternRows; ++row)
    EXPECT_NE(types.Row(row).PlayOrder, 6) << "row " << row;
}

TEST(PatternTable, IndexOfCode) {
  const PatternTable types;
  EXPECT_EQ(types.IndexOfCode("040"), 27);
  EXPECT_EQ(types.IndexOfCode("999"), 32);
  EXPECT_EQ(types.IndexOfCode("93G"), 1);
  EXPECT_EQ(types.IndexOfCode("411"), -1);
  EXPECT_EQ(types.IndexOfCode("422"), -1);
  EXPECT_EQ(types.IndexOfCode(Pattern()), -1);
  // Codes are case-sensitive: "93G" is row 1, "93g" is no row.
  EXPECT_EQ(types.IndexOfCode("93g"), -1);
}

// Ties the row constants to the table's order, so moving a row without its constant fails here.
TEST(PatternTable, NamedRowsHoldTheirPatterns) {
  const PatternTable types;
  const std::pair<int, const char*> rows[] = {{kTripleWithPairRow, "132"}, {kBombRow, "040"},
                                              {kTripleWithSingleRow, "131"}, {kTripleRow, "030"},
                                              {kPairRow, "020"}, {kSingleRow, "010"}, {kRocketRow, "999"}};
  for (const auto& [row, code] : rows)
    EXPECT_EQ(types.IndexOfCode(code), row) << code;
}

TEST(PatternTable, GetDefOutsideTheRowsLeavesTheRecord) {
  const PatternTable types;
  PatternRow def;
  // A marker value: 0 and 33 lie just outside rows 1 to 32, and "422" has no row, so 77 must
  // survive all three calls.
  def.CardCount = 77;
  types.GetDef(0, def);
  types.GetDef(33, def);
  types.GetDefByCode("422", def);
  EXPECT_EQ(def.CardCount, 77);
  EXPECT_TRUE(def.Code.Empty());
}

// The expected values fit 2 * (n + size - 1) * (size - 1) div size, with n the first argument and
// size the card count of the row given second. For n = 3 and the 12 cards of row 11 that is 2 * 14
// * 11 div 12, rounded down to 25.
TEST(PatternTable, WorthBound) {
  const PatternTable types;
  EXPECT_EQ(types.WorthBound(6, 26), 16);  // "91F": 2 * 10 * 4 div 5
  EXPECT_EQ(types.WorthBound(9, 31), 0);   // single cards add no worth
  EXPECT_EQ(types.WorthBound(1, 29), 4);   // "030": 2 * 3 * 2 div 3
  EXPECT_EQ(types.WorthBound(3, 11), 25);  // "2D1": 2 * 14 * 11 div 12 = 308 div 12
}

TEST(CommaText, QuotedItemsSeparatedByCommasAndBlanks) {
  EXPECT_EQ(SplitCommaText(R"("93G", "18","3" , "35",  "28")"),
            (std::vector<std::string>{"93G", "18", "3", "35", "28"}));
  // Outside quotes a blank separates items; inside them it is kept. Adjacent commas give an empty
  // item, and a doubled quote stands for one.
  EXPECT_EQ(SplitCommaText(R"(a b,"c d",,"e""f")"), (std::vector<std::string>{"a", "b", "c d", "", "e\"f"}));
}

}  // namespace
}  // namespace landlord
