// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "RulesTestUtil.h"

namespace landlord {
namespace {

using test::Cards;

TEST(CardTally, EntriesByCountThenValueDescending) {
  CardTally cards;
  for (int value : {3, 5, 5, 3, 5, 9, 12, 12})
    cards.AddCard(value);
  EXPECT_EQ(cards.Total(), 8);
  ASSERT_EQ(cards.ValueCount(), 4);
  const int expected[][2] = {{5, 3}, {12, 2}, {3, 2}, {9, 1}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(cards.ValueAt(i), expected[i - 1][0]) << "entry " << i;
    EXPECT_EQ(cards.CountAt(i), expected[i - 1][1]) << "entry " << i;
  }
  EXPECT_EQ(cards.IndexOfValue(12), 2);
  EXPECT_EQ(cards.IndexOfValue(4), -1);
}

// The tools may tally more cards of a value than a deck holds; a card added or taken next to such a
// value still goes to its place.
TEST(CardTally, LargeCountsKeepTheEntryOrder) {
  CardTally cards;
  cards.Add(5, 9);
  cards.Add(7, 1);
  cards.AddCard(7);
  cards.AddCard(12);
  cards.Add(3, 20);
  cards.RemoveCard(7);
  ASSERT_EQ(cards.ValueCount(), 4);
  const int expected[][2] = {{3, 20}, {5, 9}, {12, 1}, {7, 1}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(cards.ValueAt(i), expected[i - 1][0]) << "entry " << i;
    EXPECT_EQ(cards.CountAt(i), expected[i - 1][1]) << "entry " << i;
  }
}

TEST(CardTally, ChangesKeepTheTallyConsistent) {
  CardTally cards = Cards("3335579");
  EXPECT_FALSE(cards.AddCard(0));
  EXPECT_FALSE(cards.AddCard(16));
  cards.RemoveCard(8);  // not held
  cards.RemoveCard(1);
  EXPECT_EQ(test::Text(cards), "335579");
  cards.RemoveValue(3);  // both fives
  EXPECT_EQ(test::Text(cards), "3379");
  cards.Subtract(Cards("3JR"));  // values not held are skipped
  EXPECT_EQ(test::Text(cards), "379");
  EXPECT_EQ(cards.Total(), 3);
  EXPECT_EQ(cards.ValueAt(1), 7);  // a nine: the highest of three single cards
}

// Every change keeps the entries in order and consistent with the counts, whatever the sequence.
TEST(CardTally, RandomChangesKeepTheEntryOrder) {
  std::mt19937 random(20261218);
  CardTally cards;
  int counts[16] = {};
  for (int step = 0; step < 20000; ++step) {
    const int value = 1 + static_cast<int>(random() % 15);
    const int held = counts[value];
    switch (random() % 5) {
      case 0:
        if (held < 4) cards.AddCard(value), ++counts[value];
        break;
      case 1:
        cards.RemoveCard(value);
        counts[value] -= held > 0;
        break;
      case 2:
        cards.RemoveValue(value);
        counts[value] = 0;
        break;
      case 3:
        if (held > 0) {
          const int take = 1 + static_cast<int>(random() % held);
          CardTally play;
          play.SetGroup(value, take);
          // One, two or more values: short plays move their entries, longer ones re-order.
          for (int next = value + 1; next <= 15 && next <= value + static_cast<int>(random() % 4); ++next) {
            if (counts[next] > 0) play.Add(next, 1), --counts[next];
          }
          cards.Subtract(play);
          counts[value] -= take;
        }
        break;
      default:
        if (cards.ValueCount() > 0) {
          const int entry = 1 + static_cast<int>(random() % cards.ValueCount());
          const int take = 1 + static_cast<int>(random() % cards.CountAt(entry));
          counts[cards.ValueAt(entry)] -= take;
          cards.TakeFromEntry(entry, take);
        }
        break;
    }
    std::vector<std::pair<int, int>> expected;  // (count, value), the order entries must have
    int total = 0;
    for (int v = 1; v <= 15; ++v) {
      if (counts[v] > 0) expected.emplace_back(counts[v], v);
      total += counts[v];
    }
    std::sort(expected.rbegin(), expected.rend());
    ASSERT_EQ(cards.Total(), total) << "step " << step;
    ASSERT_EQ(cards.ValueCount(), static_cast<int>(expected.size())) << "step " << step;
    for (int i = 1; i <= cards.ValueCount(); ++i) {
      ASSERT_EQ(cards.ValueAt(i), expected[i - 1].second) << "step " << step << " entry " << i;
      ASSERT_EQ(cards.CountAt(i), expected[i - 1].first) << "step " << step << " entry " << i;
    }
    ASSERT_EQ(cards.ValuesHeldAtLeast(2) >> 1 & 1, counts[1] >= 2 ? 1u : 0u);
  }
}

TEST(CardTally, AllowBombSurvivesClearAndAssign) {
  CardTally table;
  table.AllowBomb = true;
  table.Assign(Cards("55"));
  EXPECT_TRUE(table.AllowBomb);
  table.Clear();
  EXPECT_TRUE(table.AllowBomb);
  CardTally copy;
  copy.Assign(table);
  EXPECT_FALSE(copy.AllowBomb);
}

TEST(CardTally, Queries) {
  const CardTally cards = Cards("3334445");
  EXPECT_EQ(cards.EntriesWithAtLeast(1), 3);
  EXPECT_EQ(cards.EntriesWithAtLeast(3), 2);
  EXPECT_EQ(cards.EntriesWithAtLeast(4), 0);
  EXPECT_TRUE(cards.NoneAbove(3));
  EXPECT_FALSE(cards.NoneAbove(2));
  EXPECT_TRUE(cards.NoneAbove(15));
  EXPECT_EQ(cards.CountOf(2), 3);
  EXPECT_EQ(cards.CountOf(0), 0);
  EXPECT_EQ(Cards("3").Weakness(), 15);
  EXPECT_EQ(Cards("R").Weakness(), 1);
  EXPECT_EQ(Cards("34").Weakness(), 15);  // 29 over 2 cards, rounded up
  EXPECT_EQ(Cards("2B").Weakness(), 3);
  EXPECT_EQ(Cards("3333").Worth(), 6);
}

// The builder of single cards leaves nothing of what the tally held before, as SetGroup does.
TEST(CardTally, SetSingleIsAGroupOfOne) {
  for (int value = 1; value <= 15; ++value) {
    CardTally single = Cards("3334445JR");
    single.SetSingle(value);
    CardTally group;
    group.SetGroup(value, 1);
    EXPECT_TRUE(single.SameCards(group)) << value;
    EXPECT_EQ(test::Text(single), test::Text(group));
    EXPECT_EQ(single.Total(), 1);
    ASSERT_EQ(single.ValueCount(), 1);
    EXPECT_EQ(single.ValueAt(1), value);
    EXPECT_EQ(single.CountAt(1), 1);
    EXPECT_EQ(single.CountAt(2), 0);  // the entries past the first are empty again
  }
}

// What a tally less one of its parts holds, when that is single cards only (the walk lays those
// out at once).
TEST(CardTally, SinglesWithoutAPart) {
  const struct {
    const char* Held;
    const char* Part;
    const char* Singles;  // empty: not single cards only
  } cases[] = {
      {"33345", "33", "345"},      // a triple broken down to a single
      {"33345", "333", "45"},
      {"33345", "3", ""},          // a pair is left
      {"3344567", "3344", "567"},  // a part of two values
      {"3344567", "33", ""},
      {"5566", "5566", ""},        // nothing left
      {"2BR", "B", "2R"},
      {"2222", "222", "2"},
  };
  for (const auto& c : cases) {
    const std::uint32_t expected = *c.Singles == '\0' ? 0 : Cards(c.Singles).ValuesHeldAtLeast(1);
    EXPECT_EQ(Cards(c.Held).SinglesWithout(Cards(c.Part)), expected) << c.Held << " less " << c.Part;
  }
}

TEST(CardTally, HasRunMovesStartPastAGap) {
  const CardTally cards = Cards("345689TJQ");
  struct Case {
    int Start, Length, MinCount;
    bool Expect;
    int StartAfter;
  };
  const Case cases[] = {
      {1, 5, 1, false, 6},                        // the seven (5) is missing
      {6, 5, 1, true, 6},  {8, 5, 1, false, 12},  // from the ten, the king (11) is missing
      {9, 5, 1, false, 9},                        // would reach the two: refused without moving
      {1, 2, 2, false, 2}, {4, 0, 1, true, 4},
  };
  for (const Case& c : cases) {
    int start = c.Start;
    EXPECT_EQ(cards.HasRun(start, c.Length, c.MinCount), c.Expect) << "start " << c.Start;
    EXPECT_EQ(start, c.StartAfter) << "start " << c.Start;
  }
}

TEST(CardTally, PatternCodeAndKeyValue) {
  struct Case {
    const char* Cards;
    const char* Code;  // "" for no legal play
    char Key;
  };
  const Case cases[] = {
      {"3", "010", '3'},
      {"R", "010", 'R'},
      {"77", "020", '7'},
      {"222", "030", '2'},
      {"2222", "040", '2'},
      {"BR", "999", 'B'},
      {"BA", "", 'A'},
      {"B2", "", '2'},
      {"34", "", '3'},
      {"3334", "131", '3'},
      {"222B", "131", '2'},
      {"57757", "132", '7'},
      {"33345", "", '3'},
      {"TJQKA", "91F", 'T'},
      {"JQKA2", "", 'J'},
      {"3456789TJQKA", "91M", '3'},
      {"334455", "92D", '3'},
      {"5566778899", "92F", '5'},
      {"5566", "", '5'},
      {"33445566778899TTJJQQ", "92K", '3'},  // a legal play without a table row
      {"555666", "93C", '5'},
      {"AAA222", "", 'A'},
      {"333444555666777888", "93G", '3'},
      {"55566678", "2C1", '5'},
      {"55566677", "2C1", '5'},
      {"55566667", "2C1", '5'},
      {"55556667", "", '5'},
      {"55556666", "2C1", '5'},
      {"KKKAAA22", "2C1", 'K'},
      {"555567", "411", '5'},
      {"55556677", "422", '5'},
      {"555566", "", '5'},
      {"3334445566", "2C2", '3'},
      {"3334445555", "", '3'},
      // Four consecutive triples are the upper three with the lowest as attachments.
      {"555666777888", "2D1", '6'},
      {"QQQKKKAAA345", "2D1", 'Q'},
      {"QQQKKKAAA222", "", 'Q'},
      {"5556667778899TJ", "2D2", '5'},
      {"333444555666789T", "2E1", '3'},
      {"3334445556667777", "2E1", '4'},  // the run is checked from the fourth entry
  };
  for (const Case& c : cases) {
    const CardTally cards = Cards(c.Cards);
    EXPECT_EQ(cards.PatternCode().Text(), c.Code) << c.Cards;
    if (std::string_view(c.Code) != "411" && std::string_view(c.Code) != "422") {
      EXPECT_EQ(ValueChar(cards.KeyValue()), c.Key) << c.Cards;
    }
  }
}

TEST(CardTally, Compare) {
  struct Case {
    const char* Table;
    const char* Other;
    bool AllowBomb;
    Comparison Expect;
  };
  const Case cases[] = {
      {"-", "34", false, Comparison::OtherBeats},  // anything may be played on an empty table
      {"55", "55", false, Comparison::Equal},
      {"5", "9", false, Comparison::OtherBeats},
      {"9", "5", true, Comparison::SelfBeats},
      {"9", "9", false, Comparison::Equal},
      {"B", "R", false, Comparison::OtherBeats},
      {"2", "B", false, Comparison::OtherBeats},
      {"222", "333", false, Comparison::SelfBeats},
      {"66", "55", false, Comparison::SelfBeats},
      {"34567", "45678", false, Comparison::OtherBeats},
      {"45678", "34567", true, Comparison::SelfBeats},
      {"34567", "345678", true, Comparison::NotComparable},
      {"34", "55", true, Comparison::NotComparable},
      {"55", "34", true, Comparison::NotComparable},
      {"7777", "9999", false, Comparison::OtherBeats},
      {"BR", "7777", true, Comparison::SelfBeats},
      {"BR", "7777", false, Comparison::NotComparable},
      {"55", "7777", true, Comparison::OtherBeats},
      {"55", "7777", false, Comparison::NotComparable},
      {"7777", "BR", true, Comparison::OtherBeats},
      {"55", "BR", true, Comparison::OtherBeats},
      {"3334", "333K", false, Comparison::Equal},  // only the triple counts
      {"55556666", "77788834", false, Comparison::OtherBeats},
      {"333345", "444456", false, Comparison::OtherBeats},
      {"333345", "4444", true, Comparison::OtherBeats},
      {"333345", "5566", true, Comparison::NotComparable},
  };
  for (const Case& c : cases) {
    CardTally table = Cards(c.Table);
    table.AllowBomb = c.AllowBomb;
    EXPECT_EQ(table.Compare(Cards(c.Other)), c.Expect)
        << c.Table << " vs " << c.Other << " bomb " << c.AllowBomb;
  }
}

}  // namespace
}  // namespace landlord
