// SPDX-License-Identifier: GPL-3.0-or-later
// The landlord's first lead takes the lots the bidding ranked for its hand; it must lead exactly what
// a seat that searches its hand afresh leads.
#include <gtest/gtest.h>

#include <string>

#include "game/RoundDriver.h"
#include "rules/Notation.h"
#include "rules/Random.h"
#include "sim/Decide.h"
#include "sim/HeadlessScreen.h"

namespace landlord::sim {
namespace {

constexpr int kRounds = 150;

// At the landlord's first turn of every round, decides the same position on a fresh table.
class FirstLeadObserver final : public HeadlessObserver {
 public:
  void TurnStarting(RoundDriver& driver, int seat) override {
    const CardArea& hand = driver.Table().Hand(seat);
    Pending = seat == driver.Round().LandSeat && hand.Count() == kCardsPerHand + kKeptCardCount &&
              driver.Round().TablePlay.Total() == 0;
    if (!Pending) return;
    if (hand.RankedHand.SameCards(hand.CardArray())) ++Ranked;
    DecidePosition position;
    position.Seat = seat;
    position.Landlord = driver.Round().LandSeat;
    position.Owner = seat;
    for (int s = 1; s <= kSeatCount; ++s)
      position.Hands[s].Assign(driver.Table().Hand(s).CardArray());
    Line = DecideLine(position);
    Fresh.SetUp(position);
    Expected = Fresh.Decide();
  }
  void TurnMade(RoundDriver&, int, const CardTally& play) override {
    if (!Pending) return;
    Pending = false;
    ++Leads;
    EXPECT_EQ(FormatCards(play), Expected) << Line;
  }

  Decider Fresh;
  bool Pending = false;
  std::string Line;
  std::string Expected;
  int Leads = 0;
  int Ranked = 0;
};

TEST(FirstLeadTest, TheLandlordLeadsFromTheBiddingsLotsAsFromItsOwnSearch) {
  FirstLeadObserver observer;
  PlayHeadlessGame(kRounds, 4242, &observer);

  EXPECT_EQ(observer.Leads, kRounds);
  // Every first lead found its lots ranked, or the comparison above proved nothing.
  EXPECT_EQ(observer.Ranked, kRounds);
}

}  // namespace
}  // namespace landlord::sim
