// SPDX-License-Identifier: GPL-3.0-or-later
// The selfplay check catches each kind of faulty turn, named with its round and turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/Notation.h"
#include "sim/Decide.h"
#include "sim/SelfplayCheck.h"

namespace landlord::sim {
namespace {

using ::testing::HasSubstr;

TCardArray Cards(std::string_view text) {
  TCardArray cards;
  std::string error;
  EXPECT_TRUE(ParseCards(text, cards, error)) << error;
  return cards;
}

struct TTurnCase {
  const char* Name;
  const char* Table;      // the play to beat
  const char* Announced;  // "" when no play was announced
  const char* Left;       // the cards that left the hand
  const char* Failure;    // "" when the turn is sound
};

void PrintTo(const TTurnCase& turn, std::ostream* os) {
  *os << "table " << turn.Table << ", left " << turn.Left;
}

class CheckTurnTest : public ::testing::TestWithParam<TTurnCase> {};

// Seat 2 holds 3 4 4 6 6 6 6 9 and moves; the check sees the turn's events as the driver reports them.
TEST_P(CheckTurnTest, JudgesTheTurn) {
  const TTurnCase& turn = GetParam();
  THeadlessScreen screen(1);
  TTable table;
  TScoreBook book;
  TRoundDriver driver(table, book, screen);
  table.FullCard1.CreateCards();
  table.FullCard1.Shuffle();
  TSelfplayCheck check;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    TCard& card = *table.FullCard1.Cards(slot);
    const std::string_view hand = "34466669";
    if (hand.find(ValueChar(card.Value())) == std::string_view::npos) continue;
    if (table.Hand(2).CardArray().CountOf(card.Value()) < Cards(hand).CountOf(card.Value()))
      table.Hand(2).AddCard(card);
  }
  ASSERT_EQ(FormatCards(table.Hand(2).CardArray()), "34466669");
  driver.TablePlay = Cards(turn.Table);
  check.TurnStarting(driver, 2);
  if (*turn.Announced) check.PlayStarted(driver, 2, Cards(turn.Announced));
  // The cards leave the hand as a play takes them out.
  const TCardArray left = Cards(turn.Left);
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    for (int k = 0; k < left.CountOf(value); ++k) {
      for (int i = 1; i <= table.Hand(2).Count(); ++i) {
        if (table.Hand(2).GetCard(i)->Value() != value) continue;
        TCard& card = *table.Hand(2).GetCard(i);
        table.Hand(2).RemoveCard(i);
        table.Show(2).AddCard(card);
        table.FullCard1.CardPlayed(value);
        break;
      }
    }
  }
  // The rest of the deck counts as played, so that the deck's tally matches the hands.
  TCardArray outside = table.FullCard1.Unplayed();
  outside.Subtract(table.Hand(2).CardArray());
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    for (int k = 0; k < outside.CountOf(value); ++k)
      table.FullCard1.CardPlayed(value);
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
    ::testing::Values(TTurnCase{"Lead", "-", "44", "44", ""}, TTurnCase{"Beats", "33", "66", "66", ""},
                      TTurnCase{"BombOverAPair", "KK", "6666", "6666", ""},
                      TTurnCase{"PassOnAPlay", "KK", "", "-", ""},
                      TTurnCase{"PassOnALead", "-", "", "-", "passed on a lead"},
                      TTurnCase{"NoPattern", "-", "34", "34", "not a pattern"},
                      TTurnCase{"DoesNotBeat", "55", "44", "44", "does not beat"},
                      TTurnCase{"OtherThanAnnounced", "-", "66", "4", "announced 66 but played 4"},
                      TTurnCase{"AnnouncedNothingLeft", "3", "9", "-", "played nothing"},
                      TTurnCase{"NotHeld", "-", "KK", "KK", "played KK from 34466669"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace landlord::sim
