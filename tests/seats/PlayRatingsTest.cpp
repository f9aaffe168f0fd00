// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's measures over random deals agree with their definitions on whole tallies.
//
// The ratings are worked out on facts kept once per distinct play, and SpoilsHand reads the whole
// hand's rating off the search without ranking its lots; here both are checked against the rules read
// straight off the tallies (Compare, IsLowest, the opponents' hands, the ranked list), over many
// positions of random deals. The lots also get plays that let a bomb beat any pattern and empty plays,
// which real lots do not hold but which Compare has answers for.
#include <algorithm>
#include <random>
#include <string>

#include "rules/HandSplitter.h"
#include "rules/RankedLots.h"
#include "seats/TableFixture.h"

namespace landlord::test {
namespace {

using PlayRatingsTest = TableTest;

constexpr int kDeals = 120;

// The rating of play Index of Lot by the rules as they are stated, on the tallies themselves.
int RuleRating(ComputerPlayer& player, const Lot& lot, int index) {
  const CardTally& play = lot.Items(index);
  const Pattern code = play.PatternCode();
  if (code == kBombCode) return kBombRating;
  if (code == kRocketCode) return kRocketRating;
  if (player.OpponentsLack(play)) return kLackedRating;
  if (player.Unbeatable(play)) return kUnbeatableRating;
  const bool singleTwo = code == kSingleCode && play.ValueAt(1) == kTwoValue;
  if (!singleTwo && ComputerPlayer::HasTwin(lot, index)) return kTwinRating;
  if (player.Covered(lot, index, true)) return kControlledRating;
  if (player.Covered(lot, index, false)) return kCoveredRating;
  return kExposedRating;
}

// Three hands of random sizes from a shuffled deck, written in the card notation.
std::array<std::string, 3> RandomHands(std::mt19937& random) {
  std::string deck;
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    deck.append(value >= kSmallJoker ? 1 : 4, ValueChar(value));
  std::shuffle(deck.begin(), deck.end(), random);
  std::array<std::string, 3> hands;
  std::size_t at = 0;
  for (std::string& hand : hands) {
    const auto size = std::uniform_int_distribution<std::size_t>(1, 20)(random);
    hand = deck.substr(at, size);
    at += size;
  }
  return hands;
}

TEST_F(PlayRatingsTest, RatingsOfDealtLotsFollowTheRules) {
  std::mt19937 random(20261218);
  int rated = 0;
  for (int deal = 1; deal <= kDeals; ++deal) {
    const std::array<std::string, 3> hands = RandomHands(random);
    const int landlord = deal % 3 + 1;
    const int seat = deal / 3 % 3 + 1;
    SCOPED_TRACE("deal " + std::to_string(deal) + ": " + hands[0] + " " + hands[1] + " " + hands[2] +
                 ", landlord " + std::to_string(landlord) + ", seat " + std::to_string(seat));
    Deal(landlord, hands[0], hands[1], hands[2]);
    CardArea& mover = Seat(seat);
    mover.Lots.Clear();
    mover.Lots.Mode = Ranking::Lead;
    mover.LotMaker.OnFound = [&mover](HandSplitter&, const LotPath& path, int) { mover.Lots.AddPath(path); };
    mover.LotMaker.Decompose(mover.CardArray());
    for (int k = 1; k <= mover.Lots.Count(); ++k) {
      Lot lot = mover.Lots.Items(k);
      // Now and then a play that lets bombs beat any pattern, or an empty one.
      if (k % 5 == 0) lot.Items(1 + k % lot.Count()).AllowBomb = true;
      if (k % 17 == 0 && lot.Count() > 1) lot.Items(lot.Count()).Clear();
      ComputerPlayer player(mover);
      ComputerPlayer reference(mover);
      int sum = 0;
      for (int j = 1; j <= lot.Count(); ++j) {
        const int expected = RuleRating(reference, lot, j);
        ASSERT_EQ(player.PlayRating(lot, j), expected) << "lot " << k << " play " << j;
        sum += expected;
        ++rated;
      }
      EXPECT_EQ(player.MeanRating(lot).Mean, sum * 10 / lot.Count());
    }
  }
  // The deals must have reached a good many plays for the comparison to mean anything.
  EXPECT_GT(rated, 10000);
}

// A lot of one play of Rating's worth (any cards: the worth counts only how many).
Lot LotOfRating(int rating) {
  CardTally play;
  for (int i = 0; i < (rating + 1) / 2; ++i)
    play.AddCard(kLowestValue + i % (kTwoValue - kLowestValue + 1));
  LotPath path;
  path.Push(play);
  Lot lot;
  lot.AssignPath(path);
  return lot;
}

// SpoilsHand weighs an answer against the top of the whole hand's lots, ranked as a lead ranks them:
// ratings of lots are odd, so an answer rating 4 below it spoils nothing and one 6 below it spoils the
// hand.
TEST_F(PlayRatingsTest, SpoilsHandWeighsTheTopOfTheRankedLots) {
  std::mt19937 random(7);
  int weighed = 0;
  for (int deal = 1; deal <= kDeals; ++deal) {
    const std::array<std::string, 3> hands = RandomHands(random);
    SCOPED_TRACE("hand " + hands[0]);
    Deal(2, hands[0], hands[1], hands[2]);
    HandSplitter maker;
    RankedLots lots;
    maker.OnFound = [&lots](HandSplitter&, const LotPath& path, int) { lots.AddPath(path); };
    maker.Decompose(Seat(1).CardArray());
    ASSERT_GT(lots.Count(), 0);
    const int top = lots.Items(1).Rating();
    ComputerPlayer player(Seat(1));
    if (top - 4 >= 1) {
      EXPECT_FALSE(player.SpoilsHand(LotOfRating(top - 4)));
    }
    if (top - 6 >= 1) {
      ASSERT_EQ(LotOfRating(top - 6).Rating(), top - 6);
      EXPECT_TRUE(player.SpoilsHand(LotOfRating(top - 6)));
      ++weighed;
    }
  }
  EXPECT_GT(weighed, kDeals / 2);
}

}  // namespace
}  // namespace landlord::test
