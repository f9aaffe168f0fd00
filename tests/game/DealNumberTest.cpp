// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers: the number's form, and the same number dealing the same round on any table.
#include <gtest/gtest.h>

#include <memory>

#include "DriverFixture.h"
#include "game/DealNumber.h"

namespace landlord::test {
namespace {

TEST(DealNumberForm, NumbersAndDealsMapOneToOne) {
  struct Case {
    DealNumber Deal;
    const char* Text;
  };
  const Case cases[] = {
      {{0, 1}, "0"},          {{4294967295u, 1}, "4294967295"},  {{0, 2}, "4294967296"},
      {{7, 3}, "8589934599"}, {{4294967295u, 3}, "12884901887"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDealNumber(c.Deal), c.Text);
    EXPECT_EQ(ParseDealNumber(c.Text), c.Deal) << c.Text;
  }
  EXPECT_EQ(ParseDealNumber("  42\n"), (DealNumber{42, 1}));
}

TEST(DealNumberForm, RefusesWhatIsNoDealNumber) {
  for (const char* text :
       {"", " ", "12884901888", "99999999999999999999999", "-1", "+1", "1e3", "12 3", "0x10", "四"})
    EXPECT_FALSE(ParseDealNumber(text)) << text;
}

// Whole games with the human's turns made by the computer player and the role always declined.
class DealTest : public DriverTest {
 protected:
  DealTest() {
    Driver.SetDealsFromMadeOrder(true);
    Screen.OnBid = [](RoundDriver& driver) { driver.DeclineLandlord(); };
    Screen.OnHumanTurn = AutoPlayHuman;
    Screen.OnScoreTable = [this](RoundDriver& driver) {
      Rounds.push_back({driver.Record().Deal(), WithoutRoundNumber(driver.Record().Lines(false))});
      driver.AnswerScoreTable(static_cast<int>(Rounds.size()) < RoundsWanted ? ScoreAnswer::Continue
                                                                             : ScoreAnswer::Stop);
    };
    Table.deck.CreateCards(&Stage);
  }

  // The lines of a round without what depends on the rounds before it: its number in the game and the
  // running totals.
  static std::vector<std::string> WithoutRoundNumber(std::vector<std::string> lines) {
    if (lines.empty()) return lines;
    lines.front() = lines.front().substr(lines.front().find(" deal "));
    lines.back() = lines.back().substr(0, lines.back().find(" totals"));
    return lines;
  }

  struct PlayedRound {
    DealNumber Deal;
    std::vector<std::string> Lines;
  };
  std::vector<PlayedRound> Rounds;
  int RoundsWanted = 1;
};

// Later rounds are dealt from cards that earlier rounds' sorting has moved around; their numbers still
// deal them again, on the same table and on a fresh one.
TEST_F(DealTest, TheSameNumberDealsTheSameRoundAgain) {
  RoundsWanted = 4;
  RandomSource().SetSeed(20261219);
  Driver.NewGame();
  ASSERT_EQ(Rounds.size(), 4u);
  const std::vector<PlayedRound> first = Rounds;
  for (std::size_t n : {3u, 1u}) {
    Rounds.clear();
    RoundsWanted = 1;
    Driver.NewGameFrom(first[n].Deal);
    ASSERT_EQ(Rounds.size(), 1u);
    EXPECT_EQ(Rounds[0].Deal, first[n].Deal);
    EXPECT_EQ(Rounds[0].Lines, first[n].Lines) << "round " << n + 1;
  }

  ScriptStage stage;
  CardTable table;
  ScoreBook book;
  ScriptScreen screen;
  RoundDriver fresh(table, book, screen, &stage);
  screen.Driver = &fresh;
  fresh.SetDealsFromMadeOrder(true);
  screen.OnBid = Screen.OnBid;
  screen.OnHumanTurn = Screen.OnHumanTurn;
  std::vector<std::string> lines;
  screen.OnScoreTable = [&lines](RoundDriver& driver) {
    lines = WithoutRoundNumber(driver.Record().Lines(false));
    driver.AnswerScoreTable(ScoreAnswer::Stop);
  };
  fresh.NewGameFrom(first[2].Deal);
  EXPECT_EQ(lines, first[2].Lines);
}

TEST_F(DealTest, TheNumberNamesTheSeatDealtFirst) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    Rounds.clear();
    const DealNumber deal{977, seat};
    bool firstCardThere = false;
    Screen.OnDealt = [&](RoundDriver&) { firstCardThere = FirstCardWentTo(seat); };
    Driver.NewGameFrom(deal);
    ASSERT_EQ(Rounds.size(), 1u);
    EXPECT_EQ(Rounds[0].Deal, deal);
    EXPECT_TRUE(firstCardThere) << seat;
  }
}

// While a round is played the log shows the human's own hand only, and the kept cards once turned.
TEST_F(DealTest, TheLogHidesWhatThePersonCannotSee) {
  std::vector<std::string> atBid;
  std::vector<std::string> atFirstTurn;
  Screen.OnBid = [&](RoundDriver& driver) {
    atBid = driver.Record().Lines(true);
    driver.DeclineLandlord();
  };
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (atFirstTurn.empty()) atFirstTurn = driver.Record().Lines(true);
    AutoPlayHuman(driver);
  };
  Play(1);
  ASSERT_FALSE(atBid.empty());
  EXPECT_TRUE(atBid[0].starts_with("round 1 deal ? ? ")) << atBid[0];
  EXPECT_TRUE(atBid[0].ends_with(" kept ?")) << atBid[0];
  ASSERT_FALSE(atFirstTurn.empty());
  EXPECT_TRUE(atFirstTurn[0].starts_with("round 1 deal ? ? ")) << atFirstTurn[0];
  EXPECT_FALSE(atFirstTurn[0].ends_with(" kept ?")) << atFirstTurn[0];
  ASSERT_EQ(Rounds.size(), 1u);
  const std::vector<std::string> after = Driver.Record().Lines(true);
  EXPECT_EQ(after.front().find('?'), std::string::npos) << after.front();
  EXPECT_TRUE(after.back().starts_with("score ")) << after.back();
}

}  // namespace
}  // namespace landlord::test
