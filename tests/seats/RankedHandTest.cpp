// SPDX-License-Identifier: GPL-3.0-or-later
// Lots left ranked for a hand (by the bidding) serve the seat's next lead with exactly that hand, and
// nothing else: a lead with other cards and any follow search afresh, and every decision forgets them.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "seats/TableFixture.h"

namespace landlord::test {
namespace {

using RankedHandTest = TableTest;

// The landlord, seat 1, holds 3345; searched afresh it leads the pair. The lots left for it hold
// only singles, from which it leads the four (the threes are twins, the four the first exposed play).
TEST_F(RankedHandTest, OnlyALeadWithTheRankedHandTakesTheLots) {
  struct Case {
    const char* Name;
    const char* Ranked;  // the cards the lots were ranked for; "" for none
    int Owner;
    const char* Table;
    const char* Played;
  };
  const Case cases[] = {
      {"lead with the ranked hand", "3345", 1, "-", "4"},
      {"lead with other cards", "3346", 1, "-", "33"},
      {"nothing ranked", "", 1, "-", "33"},
      {"follow", "3345", 2, "2", "pass"},  // nothing beats the two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Deal(1, "3345", "9K", "7Q");
    FillLots(1, {{"3", "3", "4", "5"}});
    Seat(1).RankedHand = std::string(c.Ranked).empty() ? CardTally() : Cards(c.Ranked);
    EXPECT_EQ(Decide(1, c.Owner, c.Table), c.Played);
    EXPECT_EQ(Seat(1).RankedHand.Total(), 0);
  }
}

// The bidding ranks the new landlord's lots only as far as its first lead reads them. Over random
// deals, that lead plays exactly what it plays from lots it searches afresh.
TEST_F(RankedHandTest, AFirstLeadFromLotsRankedAsFarAsItReadsPlaysAsFromAllOfThem) {
  std::vector<int> values;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    for (int k = value >= kSmallJoker ? 1 : 4; k > 0; --k)
      values.push_back(value);
  }
  std::mt19937 random(5);
  HandSplitter maker;
  for (int round = 0; round < 150; ++round) {
    std::shuffle(values.begin(), values.end(), random);
    std::array<CardTally, 3> hands;
    for (int k = 0; k < 54; ++k)
      hands[k < 20 ? 0 : k < 37 ? 1 : 2].Add(values[k], 1);
    std::array<std::string, 3> text;
    for (int n = 0; n < 3; ++n)
      text[n] = FormatCards(hands[n]);
    SCOPED_TRACE(text[0]);

    Deal(1, text[0], text[1], text[2]);
    const std::string afresh = Decide(1, 1, "-");

    Deal(1, text[0], text[1], text[2]);
    RankedLots& lots = Seat(1).Lots;
    lots.Clear();
    lots.Mode = Ranking::Lead;
    maker.OnFound = [&lots](HandSplitter& sender, const LotPath& path, int) { lots.Collect(sender, path); };
    maker.Decompose(hands[0], ComputerPlayer::LeastWorthReadByFirstLead(maker.BestRating(hands[0])));
    Seat(1).RankedHand = hands[0];
    EXPECT_EQ(Decide(1, 1, "-"), afresh);
  }
}

}  // namespace
}  // namespace landlord::test
