// SPDX-License-Identifier: GPL-3.0-or-later
// The selfplay check catches each kind of faulty turn, named with its round and turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rules/Notation.h"
#include "sim/Decide.h"
#include "sim/SelfplayCheck.h"

namespace landlord::sim {
namespace {

using ::testing::HasSubstr;

CardTally Cards(std::string_view text) {
  CardTally cards;
  std::string error;
  EXPECT_TRUE(ParseCards(text, cards, error)) << error;
  return cards;
}

struct TurnCase {
  const char* Name;
  const char* Table;      // the play to beat
  const char* Announced;  // "" when no play was announced
  const char* Left;       // the cards that left the hand
  const char* Failure;    // "" when the turn is sound
};

void PrintTo(const TurnCase& turn, std::ostream* os) {
  *os << "table " << turn.Table << ", left " << turn.Left;
}

class CheckTurnTest : public ::testing::TestWithParam<TurnCase> {};

// Seat 2 holds 3 4 4 6 6 6 6 9 and moves; the check sees the turn's events as the driver reports them.
TEST_P(CheckTurnTest, JudgesTheTurn) {
  const TurnCase& turn = GetParam();
  HeadlessScreen screen(1);
  CardTable table;
  ScoreBook book;
  RoundDriver driver(table, book, screen);
  table.deck.CreateCards();
  table.deck.Shuffle();
  SelfplayCheck check;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    Card& card = *table.deck.Cards(slot);
    const std::string_view hand = "34466669";
    if (hand.find(ValueChar(card.Value())) == std::string_view::npos) continue;
    if (table.Hand(2).CardArray().CountOf(card.Value()) < Cards(hand).CountOf(card.Value()))
      RunNow(table.Hand(2).AddCard(card));
  }
  ASSERT_EQ(FormatCards(table.Hand(2).CardArray()), "34466669");
  check.TurnStarting(driver, 2, Cards(turn.Table));
  if (*turn.Announced) check.PlayStarted(driver, 2, Cards(turn.Announced));
  // The cards leave the hand as a play takes them out.
  const CardTally left = Cards(turn.Left);
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    for (int k = 0; k < left.CountOf(value); ++k) {
      for (int i = 1; i <= table.Hand(2).Count(); ++i) {
        if (table.Hand(2).GetCard(i)->Value() != value) continue;
        Card& card = *table.Hand(2).GetCard(i);
        table.Hand(2).RemoveCard(i);
        RunNow(table.Show(2).AddCard(card));
        table.deck.CardPlayed(value);
        break;
      }
    }
  }
  // The rest of the deck counts as played, so that the deck's tally matches the hands.
  CardTally outside = table.deck.Unplayed();
  outside.Subtract(table.Hand(2).CardArray());
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    for (int k = 0; k < outside.CountOf(value); ++k)
      table.deck.CardPlayed(value);
  check.TurnMade(driver, 2, left);

  if (*turn.Failure) {
    EXPECT_TRUE(check.Failed());
    EXPECT_THAT(check.Reason(), HasSubstr(turn.Failure));
    EXPECT_EQ(check.Turn(), 1);
    EXPECT_TRUE(driver.Abandoning()) << "the game is given up";
  } else {
    EXPECT_FALSE(check.Failed()) << check.Reason();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, CheckTurnTest,
    ::testing::Values(TurnCase{"Lead", "-", "44", "44", ""}, TurnCase{"Beats", "33", "66", "66", ""},
                      TurnCase{"BombOverAPair", "KK", "6666", "6666", ""},
                      TurnCase{"PassOnAPlay", "KK", "", "-", ""},
                      TurnCase{"PassOnALead", "-", "", "-", "passed on a lead"},
                      TurnCase{"NoPattern", "-", "34", "34", "not a pattern"},
                      TurnCase{"DoesNotBeat", "55", "44", "44", "does not beat"},
                      TurnCase{"EqualDoesNotBeat", "44", "44", "44", "does not beat"},
                      TurnCase{"OtherPatternDoesNotBeat", "3", "44", "44", "does not beat"},
                      TurnCase{"OtherThanAnnounced", "-", "66", "4", "announced 66 but played 4"},
                      TurnCase{"AnnouncedNothingLeft", "3", "9", "-", "played nothing"},
                      TurnCase{"NotHeld", "-", "KK", "KK", "played KK from 34466669"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// One turn as the driver reports it: the seat, the play the table shows it ("-" for none) and what
// it plays ("" for a pass).
struct Turn {
  int Seat;
  const char* Table;
  const char* Play;
};

struct SequenceCase {
  const char* Name;
  std::vector<Turn> Turns;
  const char* Failure;  // "" when the turns are sound
  int FailedTurn;
};

class CheckSequenceTest : public ::testing::TestWithParam<SequenceCase> {
 protected:
  // The whole deck dealt by values, seat 1 the landlord with 20 cards.
  void SetUp() override {
    Table.deck.CreateCards();
    Table.deck.Shuffle();
    const std::array<CardTally, kSeatCount + 1> hands = {
        CardTally(), Cards("33334444555566667777"), Cards("88889999TTTTJJJJQ"), Cards("QQQKKKKAAAA2222BR")};
    for (int slot = 1; slot <= kDeckSize; ++slot) {
      Card& card = *Table.deck.Cards(slot);
      for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (Table.Hand(seat).CardArray().CountOf(card.Value()) < hands[seat].CountOf(card.Value())) {
          RunNow(Table.Hand(seat).AddCard(card));
          break;
        }
      }
    }
    Check.LandlordChosen(Driver, 1, false);
    ASSERT_FALSE(Check.Failed()) << Check.Reason();
  }

  // The driver's part of a turn, with the table play the case gives, not the one the rules give.
  void Play(const Turn& turn) {
    Check.TurnStarting(Driver, turn.Seat, Cards(turn.Table));
    const CardTally play = Cards(*turn.Play ? turn.Play : "-");
    if (play.Total() > 0) Check.PlayStarted(Driver, turn.Seat, play);
    CardArea& hand = Table.Hand(turn.Seat);
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      for (int k = 0; k < play.CountOf(value); ++k) {
        for (int i = 1; i <= hand.Count(); ++i) {
          if (hand.GetCard(i)->Value() != value) continue;
          Card& card = *hand.GetCard(i);
          hand.RemoveCard(i);
          RunNow(Table.Show(turn.Seat).AddCard(card));
          Table.deck.CardPlayed(value);
          break;
        }
      }
    }
    Check.TurnMade(Driver, turn.Seat, play);
  }

  HeadlessScreen Screen{1};
  CardTable Table;
  ScoreBook Book;
  RoundDriver Driver{Table, Book, Screen};
  SelfplayCheck Check;
};

// The check follows the table's owner through the turns and catches a driver that gives a seat its
// own play to beat, or lets a seat lead while another seat's play still stands.
TEST_P(CheckSequenceTest, FollowsTheTableOwner) {
  for (const Turn& turn : GetParam().Turns)
    Play(turn);
  if (*GetParam().Failure) {
    EXPECT_TRUE(Check.Failed());
    EXPECT_THAT(Check.Reason(), HasSubstr(GetParam().Failure));
    EXPECT_EQ(Check.Turn(), GetParam().FailedTurn);
  } else {
    EXPECT_FALSE(Check.Failed()) << Check.Reason();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, CheckSequenceTest,
    ::testing::Values(
        SequenceCase{
            "TwoPassesGiveTheTableBack",
            {{1, "-", "3"}, {2, "3", ""}, {3, "3", ""}, {1, "-", "44"}, {2, "44", "88"}, {3, "88", "KK"}},
            "",
            0},
        SequenceCase{"OwnerFacesItsOwnPlay",
                     {{1, "-", "3"}, {2, "3", ""}, {3, "3", ""}, {1, "3", "4"}},
                     "seat 1 is to beat its own play 3",
                     4},
        SequenceCase{"LastPlayerFacesItsOwnPlay",
                     {{1, "-", "3"}, {2, "3", "8"}, {3, "8", ""}, {1, "8", ""}, {2, "8", "9"}},
                     "seat 2 is to beat its own play 8",
                     5},
        SequenceCase{"LeadWhileAPlayStands",
                     {{1, "-", "3"}, {2, "3", ""}, {3, "-", "Q"}},
                     "seat 3 leads while the table belongs to seat 1",
                     3},
        SequenceCase{
            "FirstLeadByAFarmer", {{2, "-", "8"}}, "seat 2 leads while the table belongs to seat 1", 1}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace landlord::sim
