// SPDX-License-Identifier: GPL-3.0-or-later
// The players that do not peek: the fair player's answers about a neighbour, read from a seat's view
// only, and the expert's sampled deals and determinism.
#include <gtest/gtest.h>

#include <string>

#include "rules/HandSplitter.h"
#include "rules/Notation.h"
#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"

namespace landlord {
namespace {

CardTally Cards(std::string_view text) {
  CardTally cards;
  std::string error;
  if (text != "-") {
    EXPECT_TRUE(ParseCards(text, cards, error)) << error;
  }
  return cards;
}

// Seat 2, a farmer; seat 1 the landlord (moves just before it), seat 3 the partner. Unseen is what
// lies in seats 1 and 3 together; the rest of the deck was played by seat 3, so the kept cards,
// which must be among the unseen ones, are all still the landlord's.
SeatView FarmerView(std::string_view hand, std::string_view unseen, int landlordCount,
                    std::string_view kept = "-") {
  SeatView view;
  view.Seat = 2;
  view.Landlord = 1;
  view.Owner = 2;
  view.Hand = Cards(hand);
  view.Kept = Cards(kept);
  CardTally played;
  played.Assign(FullDeck());
  played.Subtract(view.Hand);
  played.Subtract(Cards(unseen));
  view.Played[3] = played;
  view.Counts = {0, landlordCount, view.Hand.Total(), Cards(unseen).Total() - landlordCount};
  return view;
}

struct CodeCase {
  const char* Name;
  const char* Unseen;
  int LandlordCount;
  const char* Kept;
  const char* Landlord;  // the code FairReads gives each neighbour
  const char* Partner;
};

TEST(FairReadsTest, WholeHandCodeFromCountsAndUnseenCards) {
  const CodeCase cases[] = {
      {"one card is a single", "3456", 1, "-", "010", ""},
      {"two cards: a pair when two equal cards are unseen", "335", 2, "-", "020", "010"},
      {"two cards: the rocket when no pair but both jokers are", "35BR", 2, "-", "999", "999"},
      {"two cards that can be no play", "3579", 2, "-", "", ""},
      {"the landlord holding only kept cards is read as they are", "KK59", 2, "KK", "020", ""},
      {"the partner cannot hold the landlord's kept cards", "KK5", 1, "K", "010", ""},
      {"more cards are not one play", "3456789T", 5, "-", "", ""},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const SeatView view = FarmerView("JQ", c.Unseen, c.LandlordCount, c.Kept);
    HandSplitter maker;
    FairReads reads(view, maker);
    EXPECT_EQ(reads.HandCode(1).Text(), c.Landlord);
    EXPECT_EQ(reads.HandCode(3).Text(), c.Partner);
  }
}

struct PatternCase {
  const char* Play;
  bool LandlordNoneBeats;
  bool LandlordLacks;
  bool PartnerNoneBeats;
};

// Unseen 55 9 KK A, three cards each side, the landlord surely holding the kept KK.
TEST(FairReadsTest, BeatingAndFormingFromTheCardsANeighbourMayHold) {
  const PatternCase cases[] = {
      {"Q", false, false, false},   // K or A may be the landlord's; A may be the partner's
      {"2", true, false, true},     // nothing unseen is above a two
      {"66", false, false, true},   // KK is the landlord's, so the partner has at best 55
      {"KK", true, false, true},    // no AA left
      {"333", true, true, true},    // no triple can be formed
      {"34567", true, true, true},  // five cards, more than either holds
      {"3333", true, false, true},  // a bomb: never "lacked"; no higher bomb either
  };
  const SeatView view = FarmerView("JQ", "559KKA", 3, "KK");
  HandSplitter maker;
  FairReads reads(view, maker);
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.Play);
    const CardTally play = Cards(c.Play);
    EXPECT_EQ(reads.NoneBeats(1, play), c.LandlordNoneBeats);
    EXPECT_EQ(reads.LacksPattern(1, play), c.LandlordLacks);
    EXPECT_EQ(reads.NoneBeats(3, play), c.PartnerNoneBeats);
    // Supply answers both questions for the play's pattern at once.
    for (const int seat : {1, 3}) {
      const PatternSupply supply = reads.Supply(seat, play);
      EXPECT_EQ(supply.Forms, !reads.LacksPattern(seat, play)) << "seat " << seat;
      EXPECT_EQ(play.ValueAt(1) >= supply.Top, reads.NoneBeats(seat, play)) << "seat " << seat;
    }
  }
}

// Unseen 33345678, the landlord holding three of them and the partner five: the cards the landlord may
// hold form a run and a triple with a single, but no play of more cards than it holds.
TEST(FairReadsTest, SupplyCountsOnlyPlaysANeighbourHasTheCardsFor) {
  const SeatView view = FarmerView("JQ", "33345678", 3);
  HandSplitter maker;
  FairReads reads(view, maker);
  const struct {
    const char* Play;
    int Seat;
    bool Forms;
    const char* Top;  // "" for none
  } cases[] = {
      {"45678", 1, false, ""}, {"45678", 3, true, "8"}, {"4447", 1, false, ""},
      {"4447", 3, true, "3"},  {"444", 1, true, "3"},   {"9999", 1, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Play) + " seat " + std::to_string(c.Seat));
    const CardTally play = Cards(c.Play);
    const PatternSupply supply = reads.Supply(c.Seat, play);
    EXPECT_EQ(supply.Forms, c.Forms);
    EXPECT_EQ(supply.Top, *c.Top == 0 ? 0 : Cards(c.Top).ValueAt(1));
    EXPECT_EQ(supply.Forms, !reads.LacksPattern(c.Seat, play));
    EXPECT_EQ(play.ValueAt(1) >= supply.Top, reads.NoneBeats(c.Seat, play));
  }
}

TEST(FairReadsTest, ComparisonsWithAOneCardHandAndTheCardsOutside) {
  // The landlord holds one card of 5 9 A; the partner two.
  const SeatView view = FarmerView("JQ", "59A", 1);
  HandSplitter maker;
  FairReads reads(view, maker);
  EXPECT_EQ(reads.CompareHand(1, Cards("7")), Comparison::SelfBeats);       // it may hold the nine or the ace
  EXPECT_EQ(reads.CompareHand(1, Cards("A")), Comparison::OtherBeats);      // nothing higher is unseen
  EXPECT_EQ(reads.CompareHand(1, Cards("77")), Comparison::NotComparable);  // one card is no pair
  EXPECT_TRUE(reads.SingleAbove(1, 3));                                     // all three are above a three
  EXPECT_FALSE(reads.SingleAbove(1, 9));  // one of three is above a jack's 9
  EXPECT_EQ(reads.HighestOutside(), kAceValue);
  EXPECT_FALSE(reads.OutsideHasBomb());
  const SeatView rocketOut = FarmerView("JQ", "5BR", 1);
  FairReads rocketReads(rocketOut, maker);
  EXPECT_TRUE(rocketReads.OutsideHasBomb());
}

// A farmer, seat 3, mid-round: the landlord (seat 1) has played one of its kept cards.
SeatView MidRoundView() {
  SeatView view;
  view.Seat = 3;
  view.Landlord = 1;
  view.Owner = 1;
  view.Hand = Cards("3456789TJQ");
  view.TablePlay = Cards("4");
  view.Kept = Cards("KK2");
  view.Played[1] = Cards("4K");
  view.Played[2] = Cards("33");
  view.Played[3] = Cards("5566778");
  view.Counts = {0, 18, 15, view.Hand.Total()};
  view.Passes = {0, 0, 1, 0};
  return view;
}

TEST(ExpertPlayerTest, SampledDealsAgreeWithEverythingSeen) {
  const SeatView view = MidRoundView();
  const CardTally unseen = view.Unseen();
  ASSERT_EQ(unseen.Total(), 33);
  SampleSource random(1);
  for (int sample = 0; sample < 200; ++sample) {
    std::array<CardTally, 4> hands;
    ASSERT_TRUE(SampleDeal(view, random, hands));
    EXPECT_TRUE(hands[3].SameCards(view.Hand));
    EXPECT_EQ(hands[1].Total(), 18);
    EXPECT_EQ(hands[2].Total(), 15);
    // The landlord still holds a king and the two it kept; the two hands are the unseen cards.
    EXPECT_GE(hands[1].CountOf(CharValue('K')), 1);
    EXPECT_GE(hands[1].CountOf(kTwoValue), 1);
    CardTally both;
    both.Assign(hands[1]);
    for (int i = 1; i <= hands[2].ValueCount(); ++i)
      both.Add(hands[2].ValueAt(i), hands[2].CountAt(i));
    EXPECT_TRUE(both.SameCards(unseen));
  }
  SeatView wrong = view;
  wrong.Counts[2] = 16;  // one card more than there is
  std::array<CardTally, 4> hands;
  EXPECT_FALSE(SampleDeal(wrong, random, hands));
}

TEST(ExpertPlayerTest, SameViewBudgetAndSeedGiveTheSamePlay) {
  const SeatView view = MidRoundView();
  ExpertPlayer first(40, 7);
  ExpertPlayer second(40, 7);
  const TurnChoice a = first.Choose(view);
  const TurnChoice b = second.Choose(view);
  EXPECT_GT(first.PlayoutsMade(), 0);
  EXPECT_LE(first.PlayoutsMade(), 40 + 8);  // the last round of halving may overrun by a deal each
  ASSERT_EQ(a.Kind, b.Kind);
  EXPECT_TRUE(a.Cards.SameCards(b.Cards));
  // A play of the hand that beats the table, or a pass.
  if (a.Kind == TurnChoice::Action::Play) {
    CardTally table = view.TablePlay;
    table.AllowBomb = true;
    EXPECT_EQ(table.Compare(a.Cards), Comparison::OtherBeats);
    CardTally rest = view.Hand;
    rest.Subtract(a.Cards);
    EXPECT_EQ(rest.Total(), view.Hand.Total() - a.Cards.Total());
  } else {
    EXPECT_EQ(a.Kind, TurnChoice::Action::Pass);
  }
  // The candidates: the fair player's choice first, passing among them when following.
  ExpertPlayer third(40, 7);
  const std::vector<TurnChoice> candidates = third.Candidates(view);
  FairPlayer fair;
  const TurnChoice fairChoice = fair.Choose(view);
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front().Kind, fairChoice.Kind);
  EXPECT_TRUE(candidates.front().Cards.SameCards(fairChoice.Cards));
  bool passOffered = false;
  for (const TurnChoice& candidate : candidates)
    passOffered = passOffered || candidate.Kind == TurnChoice::Action::Pass;
  EXPECT_TRUE(passOffered);
}

}  // namespace
}  // namespace landlord
