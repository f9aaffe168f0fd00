// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PatternTable.h"

#include <string>

#include "rules/CommaText.h"

namespace landlord {

// Code, CardCount, GroupSize, Strength, PlayOrder.
const std::array<std::string_view, kPatternRows> PatternLines = {
    R"("93G", "18", "3", "35", "28")",  // six consecutive triples
    R"("92J", "18", "2", "33", "23")",  // nine consecutive pairs
    R"("92I", "16", "2", "29", "22")",  // eight consecutive pairs
    R"("2E1", "16", "3", "25", "26")",  // four consecutive triples with four single cards
    R"("93F", "15", "3", "30", "27")",  // five consecutive triples
    R"("2D2", "15", "3", "20", "25")",  // three consecutive triples with three pairs
    R"("92H", "14", "2", "25", "21")",  // seven consecutive pairs
    R"("93E", "12", "3", "25", "26")",  // four consecutive triples
    R"("92G", "12", "2", "21", "20")",  // six consecutive pairs
    R"("91M", "12", "1", "22", "16")",  // twelve consecutive single cards
    R"("2D1", "12", "3", "20", "25")",  // three consecutive triples with three single cards
    R"("91L", "11", "1", "20", "15")",  // eleven consecutive single cards
    R"("92F", "10", "2", "17", "19")",  // five consecutive pairs
    R"("91K", "10", "1", "18", "14")",  // ten consecutive single cards
    R"("2C2", "10", "3", "30", "8")",   // two consecutive triples with two pairs
    R"("91J", "9", "1", "16", "13")",   // nine consecutive single cards
    R"("93D", "9", "3", "20", "25")",   // three consecutive triples
    R"("2C1", "8", "3", "28", "7")",    // two consecutive triples with two single cards
    R"("91I", "8", "1", "14", "12")",   // eight consecutive single cards
    R"("92E", "8", "2", "12", "18")",   // four consecutive pairs
    R"("91H", "7", "1", "12", "11")",   // seven consecutive single cards
    R"("92D", "6", "2", "10", "17")",   // three consecutive pairs
    R"("93C", "6", "3", "15", "24")",   // two consecutive triples
    R"("91G", "6", "1", "10", "10")",   // six consecutive single cards
    R"("132", "5", "3", "8", "5")",     // a triple with a pair
    R"("91F", "5", "1", "8", "9")",     // five consecutive single cards
    R"("040", "4", "4", "40", "29")",   // four of a kind (bomb)
    R"("131", "4", "3", "7", "4")",     // a triple with a single card
    R"("030", "3", "3", "5", "3")",     // a triple
    R"("020", "2", "2", "3", "2")",     // a pair
    R"("010", "1", "1", "1", "1")",     // a single card
    R"("999", "2", "2", "45", "30")",   // both jokers (rocket)
};

PatternTable::PatternTable() {
  for (int row = 0; row < kPatternRows; ++row) {
    const auto items = SplitCommaText(PatternLines[row]);
    PatternRow& def = Rows[row];
    def.Code = Pattern::FromText(items.at(0));
    def.CardCount = std::stoi(items.at(1));
    def.GroupSize = std::stoi(items.at(2));
    def.Strength = std::stoi(items.at(3));
    def.PlayOrder = std::stoi(items.at(4));
  }
}

int PatternTable::IndexOfCode(Pattern code) const {
  if (code.Empty()) return -1;
  for (int row = 0; row < kPatternRows; ++row) {
    if (Rows[row].Code == code) return row + 1;
  }
  return -1;
}

void PatternTable::GetDef(int index, PatternRow& def) const {
  if (index >= 1 && index <= kPatternRows) def = Rows[index - 1];
}

int PatternTable::WorthBound(int remaining, int index) const {
  const int c = Row(index).CardCount;
  return (2 * (remaining + c - 1) * (c - 1)) / c;
}

}  // namespace landlord
