// SPDX-License-Identifier: GPL-3.0-or-later
// The readable table: where each seat's display stands, what it holds move after move of a trick,
// and the Pass badges, the human's included.
#include <gmock/gmock.h>

#include <deque>

#include "game/DriverFixture.h"
#include "seats/SeatPlayer.h"

namespace landlord::test {
namespace {

// Plays the moves written, one per turn ("-" passes).
class ScriptedPlayer final : public SeatPlayer {
 public:
  explicit ScriptedPlayer(std::deque<std::string> moves) : Moves(std::move(moves)) {}
  TurnChoice Choose(const SeatView&) override {
    if (Moves.empty()) return TurnChoice::Pass();
    const std::string move = Moves.front();
    Moves.pop_front();
    if (move == "-") return TurnChoice::Pass();
    CardTally cards;
    std::string error;
    EXPECT_TRUE(ParseCards(move, cards, error)) << move;
    return TurnChoice::Play(cards);
  }

 private:
  std::deque<std::string> Moves;
};

class ReadableTableTest : public DriverTest {
 protected:
  // The three displays' cards and the seats whose Pass badge stands: "5 | - | 4 | pass 2".
  std::string TableNow() const {
    std::string text;
    for (int seat = 1; seat <= kSeatCount; ++seat)
      text += FormatCards(Table.Show(seat).CardArray()) + " | ";
    text += "pass";
    for (int seat = 1; seat <= kSeatCount; ++seat)
      if (BadgeShown(seat)) text.append(1, ' ').append(1, static_cast<char>('0' + seat));
    return text;
  }
  bool BadgeShown(int seat) const {
    const std::string prefix = "passbadge " + std::to_string(seat) + " ";
    for (auto line = Screen.Log.rbegin(); line != Screen.Log.rend(); ++line)
      if (line->starts_with(prefix)) return line->back() == '1';
    return false;
  }
  // The left and right ends of a seat's row once Count cards are placed there, the other computer's
  // display expecting Beside cards.
  std::pair<int, int> RowEnds(int seat, int count, int beside = 0) {
    Table.Show(1).ExpectCards(seat == 2 ? beside : 0);
    Table.Show(2).ExpectCards(seat == 1 ? beside : 0);
    CardArea& display = Table.Show(seat);
    display.ExpectCards(count);
    Table.FitComputerRows();
    int left = 0;
    int right = 0;
    int y = 0;
    display.CardPos(1, left, y);
    display.CardPos(count, right, y);
    return {left, right + kCardWidth};
  }
};

// The human landlord leads a four, the right computer beats it with a five, the left one and the
// human pass; the right computer then leads a new trick, which the left one follows.
TEST_F(ReadableTableTest, EachDisplayHoldsItsSeatsLatestMoveOfTheTrick) {
  Driver.SetReadableTable(true);
  ScriptedPlayer right({"5", "66"});
  ScriptedPlayer left({"-", "77"});
  Driver.SetSeatPlayer(1, &right);
  Driver.SetSeatPlayer(2, &left);
  Screen.OnDealt = [this](RoundDriver&) { RigDeal("5566778899TTJJQQK", "5566778899TTJJQQK", "3BR"); };
  Screen.OnBid = [](RoundDriver& driver) { driver.TakeLandlord(); };
  std::vector<std::string> seen;
  Screen.OnTurnStarting = [&](RoundDriver&, int seat) {
    seen.push_back(std::to_string(seat) + ": " + TableNow());
  };
  int turns = 0;
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (++turns == 1) {
      Select("4");
    } else if (turns > 2) {
      return Exit();
    }
    driver.PlayOrPass();
  };
  Play(1);

  EXPECT_EQ(seen, (std::vector<std::string>{
                      "3: - | - | - | pass",
                      "1: - | - | 4 | pass",
                      "2: 5 | - | 4 | pass",
                      "3: 5 | - | 4 | pass 2",
                      "1: 5 | - | - | pass 2 3",  // the trick stays until the new lead
                      "2: 66 | - | - | pass",
                      "3: 66 | 77 | - | pass",
                  }));
  Screen.Log = Screen.Before("EXIT");
  EXPECT_EQ(Screen.Lines("turn 3"), (std::vector<std::string>{"turn 3 4", "turn 3 -"}));
}

// Off, the human's pass shows no badge and the cascade keeps every seat's last play, as it always has.
TEST_F(ReadableTableTest, OffTheHumanShowsNoBadge) {
  ScriptedPlayer right({"5", "66"});
  ScriptedPlayer left({"-", "-"});
  Driver.SetSeatPlayer(1, &right);
  Driver.SetSeatPlayer(2, &left);
  Screen.OnDealt = [this](RoundDriver&) { RigDeal("5566778899TTJJQQK", "5566778899TTJJQQK", "3BR"); };
  Screen.OnBid = [](RoundDriver& driver) { driver.TakeLandlord(); };
  int turns = 0;
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (++turns == 1) Select("4");
    if (turns > 2) return Exit();
    driver.PlayOrPass();
  };
  Play(1);

  EXPECT_THAT(Screen.Log, ::testing::Not(::testing::Contains("passbadge 3 1")));
  EXPECT_EQ(TableNow(), "66 | - | 4 | pass 2");
}

// Each row keeps within its seat's span, against its hand or centred, closing up only when it must; a
// computer's span is half the row once the other computer's display holds a play too.
TEST_F(ReadableTableTest, RowsKeepWithinTheirSpans) {
  struct Case {
    int Seat;
    int Beside;  // the cards of the other computer's display
    int Cards;
    int Left, Right;  // the row's ends
  };
  const Case cases[] = {
      {2, 0, 1, 102, 173}, {2, 0, 12, 102, 338},  {2, 0, 20, 102, 401},  // left, alone: from its hand on
      {2, 8, 1, 102, 173}, {2, 12, 12, 102, 283},                        // left, sharing the row
      {1, 0, 1, 408, 479}, {1, 0, 12, 243, 479},  {1, 0, 20, 180, 479},  // right, alone: up to its hand
      {1, 2, 8, 303, 479}, {1, 12, 12, 298, 479},                        // right, sharing the row
      {3, 0, 5, 225, 356}, {3, 0, 20, 112, 468},  {3, 0, 1, 255, 326},   // the human's: centred
  };
  Table.SetReadableDisplays(true);
  for (const Case& row : cases) {
    EXPECT_EQ(RowEnds(row.Seat, row.Cards, row.Beside), std::make_pair(row.Left, row.Right))
        << "seat " << row.Seat << ", " << row.Cards << " cards beside " << row.Beside;
  }
  // The computers' rows stand side by side above the human's, which ends above the play button.
  int x = 0;
  int computers = 0;
  int human = 0;
  Table.Show(1).CardPos(1, x, computers);
  Table.Show(3).CardPos(1, x, human);
  EXPECT_EQ(computers, 103);
  EXPECT_EQ(human, computers + kCardHeight);
  EXPECT_LE(human + kCardHeight, 296);
  // Back to the cascade, where slot 1 stands one step in from the origin.
  Table.SetReadableDisplays(false);
  EXPECT_EQ(RowEnds(1, 2), std::make_pair(155, 241));
}

}  // namespace
}  // namespace landlord::test
