// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's plays: every play that beats the table, once and in order; the lead of the fair player
// and its split; the cycle through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Notation.h"
#include "seats/FairPlayer.h"
#include "seats/PlayHints.h"

namespace landlord {
namespace {

CardTally Cards(const std::string& text) {
  CardTally cards;
  std::string error;
  EXPECT_TRUE(ParseCards(text, cards, error)) << text << ": " << error;
  return cards;
}

std::vector<std::string> Texts(const std::vector<CardTally>& plays) {
  std::vector<std::string> texts;
  for (const CardTally& play : plays)
    texts.push_back(FormatCards(play));
  return texts;
}

SeatView LeadingView(const std::string& hand) {
  SeatView view;
  view.Seat = 3;
  view.Landlord = 3;
  view.Owner = 3;
  view.Hand = Cards(hand);
  view.Counts = {0, 17, 17, view.Hand.Total()};
  return view;
}

struct BeatCase {
  const char* Hand;
  const char* Table;
  std::vector<std::string> Plays;
};

TEST(PlayHints, OffersEveryBeatingPlayOnceInOrder) {
  const std::vector<BeatCase> cases = {
      // Singles by ascending value, each value once however many cards of it the hand holds.
      {"3557TT", "4", {"5", "7", "T"}},
      // A bomb and the rocket come after the plays of the table's pattern.
      {"5666689BR", "4", {"5", "6", "8", "9", "B", "R", "6666", "BR"}},
      // A pair: the pairs above it, the bomb broken up into a pair too.
      {"33447777", "33", {"44", "77", "7777"}},
      // A triple with a single: every attachment, not only the lowest.
      {"555689", "3334", {"5556", "5558", "5559"}},
      // A run of five against a run of five, and nothing shorter or longer.
      {"456789T", "34567", {"45678", "56789", "6789T"}},
      // Only a higher bomb or the rocket beats a bomb.
      {"33334444BR", "5555", {"BR"}},
      {"3333", "4444", {}},
      // Nothing beats the rocket.
      {"2222", "BR", {}},
      // A hand that cannot beat the table at all.
      {"3456", "22", {}},
  };
  for (const BeatCase& c : cases)
    EXPECT_EQ(Texts(PlayHints::Beating(Cards(c.Hand), Cards(c.Table))), c.Plays)
        << c.Hand << " vs " << c.Table;
}

TEST(PlayHints, EveryOfferedPlayBeatsAndIsInTheHand) {
  const CardTally hand = Cards("3344556677889TTJQKA2BR");
  for (const char* table : {"3", "44", "333", "3335", "33344", "34567", "334455", "333444", "3333"}) {
    CardTally target = Cards(table);
    target.AllowBomb = true;
    const std::vector<CardTally> plays = PlayHints::Beating(hand, target);
    ASSERT_FALSE(plays.empty()) << table;
    for (std::size_t i = 0; i < plays.size(); ++i) {
      EXPECT_EQ(target.Compare(plays[i]), Comparison::OtherBeats) << table << " " << FormatCards(plays[i]);
      for (int value = kLowestValue; value <= kHighestValue; ++value)
        EXPECT_LE(plays[i].CountOf(value), hand.CountOf(value));
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(plays[i].SameCards(plays[j])) << table << " " << FormatCards(plays[i]);
    }
  }
}

TEST(PlayHints, LeadingOffersTheFairLeadThenItsSplit) {
  PlayHints hints;
  FairPlayer fair;
  for (const char* hand : {"3", "345678TTJJQ", "33344458KKA2BR", "3456789TJQKA2222BR", "3456789TJQKA2222B",
                           "33445566778899TTJJQQ", "3334445556667778"}) {
    const SeatView view = LeadingView(hand);
    const std::vector<CardTally> plays = hints.Offers(view);
    ASSERT_FALSE(plays.empty()) << hand;
    EXPECT_TRUE(plays.front().SameCards(fair.Choose(view).Cards)) << hand;
    // The plays split the hand: each a pattern, together exactly the hand's cards.
    CardTally together;
    for (const CardTally& play : plays) {
      EXPECT_FALSE(play.PatternCode().Empty()) << hand << " " << FormatCards(play);
      for (int i = 1; i <= play.ValueCount(); ++i)
        together.Add(play.ValueAt(i), play.CountAt(i));
    }
    EXPECT_TRUE(together.SameCards(view.Hand)) << hand << ": " << FormatCards(together);
  }
}

TEST(HintCycle, CyclesAndStartsAfreshWhenTheTableChanges) {
  HintCycle cycle;
  SeatView view = LeadingView("3557TT");
  view.Owner = 1;
  view.TablePlay = Cards("4");
  std::vector<std::string> pressed;
  for (int i = 0; i < 4; ++i)
    pressed.push_back(FormatCards(*cycle.Next(view)));
  EXPECT_EQ(pressed, (std::vector<std::string>{"5", "7", "T", "5"}));
  view.TablePlay = Cards("6");
  EXPECT_EQ(FormatCards(*cycle.Next(view)), "7");
  view.TablePlay = Cards("A");
  EXPECT_FALSE(cycle.Next(view).has_value());
  EXPECT_FALSE(cycle.Next(view).has_value());
}

}  // namespace
}  // namespace landlord
