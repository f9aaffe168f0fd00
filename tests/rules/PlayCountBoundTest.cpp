// SPDX-License-Identifier: GPL-3.0-or-later
// The fewest plays a tally splits into must never exceed the plays of a lot the search reports, or
// the search would leave out lots that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/PlayCountBound.h"

namespace landlord {
namespace {

using test::Cards;

struct BoundCase {
  const char* Rest;
  int StartRow;
  int Fewest;
};

TEST(PlayCountBoundTest, CountsTheFewestPlays) {
  const BoundCase cases[] = {
      {"-", 1, 0},
      {"3", 1, 1},
      {"BR", 1, 2},              // the rocket is never a play of the walk
      {"345678", 1, 1},          // one run
      {"345678", 26, 2},         // from the five-card run's row on: that run and a single
      {"345678", 27, 6},         // past every run row: single cards
      {"TTTQQQQA", 1, 2},        // a bomb, then a triple with a single of a lower value than the bomb
      {"33344456", 1, 1},        // two triples with two single cards
      {"3334445566", 1, 1},      // two triples with two pairs
      {"33334444", 27, 2},       // two bombs
      {"33334444", 29, 4},       // from the triples' row on: triples, pairs and singles only
      {"222A", 1, 1},            // a triple of twos with a single
      {"3456789TJQKA2", 1, 2},   // a run reaches an ace, never a two
      {"334455667788", 26, 3},   // the same five-card run twice, then a pair
      {"334455667788", 27, 6},   // past the five-card run's row: pairs
      {"3334445555", 25, 2},     // two triples with a pair each, the pairs from one value
      {"3334445555", 26, 3},     // from the run's row on a pair is no attachment
      {"333444555666", 28, 3},   // three triples take the fourth triple's cards as single cards
      {"3334445566", 28, 3},     // two triples take one pair as single cards
      {"33334", 29, 3},          // from the triples' row on a four is a triple and a single card
      {"33344456", 18, 1},       // two consecutive triples with two single cards
      {"33344456", 19, 2},       // below their row: two triples with a single card each
      {"333444555JQK", 1, 1},    // three consecutive triples with three single cards
      {"333444555JQK", 12, 2},   // below their row: two of the triples with two, the third with one
      {"3334448888KK", 15, 2},   // two triples take two pairs of a four; the other pair stays
      {"333444777799", 1, 2},    // a four's fourth card on an owed single's place: its triple takes a pair
      {"333444777799", 19, 3},   // below the rows of consecutive triples with attachments
      {"34455667789", 1, 2},     // runs of five and six single cards over shared values
      {"3445566789", 1, 4},      // a run of seven single cards, three left over
      {"34567789TJ", 1, 2},      // two runs of five single cards
  };
  PatternTable types;
  PlayCountBound bound(types);
  for (const BoundCase& c : cases)
    EXPECT_EQ(bound.Fewest(Cards(c.Rest), c.StartRow), c.Fewest) << c.Rest << " from row " << c.StartRow;
}

TEST(PlayCountBoundTest, NoReportedLotHasFewerPlays) {
  std::mt19937 random(11);
  std::vector<int> deck = test::DeckValues();
  PatternTable types;
  PlayCountBound bound(types);
  HandSplitter search;
  for (int i = 0; i < 200; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    CardTally hand;
    for (int k = 0; k < 6 + i % 15; ++k)
      hand.AddCard(deck[k]);
    int fewestReported = 1 << 20;
    search.OnFound = [&](HandSplitter&, const LotPath& path, int) {
      fewestReported = std::min(fewestReported, path.Count());
    };
    search.Decompose(hand);
    // The walk lays the rocket down itself, as one play, before it splits the rest.
    EXPECT_GE(fewestReported, bound.FewestOfHand(hand)) << test::Text(hand);
  }
}

TEST(PlayCountBoundTest, AWholeHandMayLayTheRocketDownAsOnePlay) {
  PatternTable types;
  PlayCountBound bound(types);
  const struct {
    const char* Hand;
    int Rest;
    int Whole;
  } cases[] = {{"BR", 2, 1}, {"3BR", 3, 2}, {"3B", 2, 2}, {"333BR", 2, 2}, {"-", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(bound.Fewest(Cards(c.Hand), 1), c.Rest) << c.Hand;
    EXPECT_EQ(bound.FewestOfHand(Cards(c.Hand)), c.Whole) << c.Hand;
  }
}

}  // namespace
}  // namespace landlord
