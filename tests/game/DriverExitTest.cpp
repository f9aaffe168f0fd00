// SPDX-License-Identifier: GPL-3.0-or-later
// Exit and New game at any moment of a game: the loop unwinds at once, no wait goes on, nothing of the
// abandoned round is scored, and a new game never runs nested in the old one.
#include <gmock/gmock.h>

#include "game/DriverFixture.h"

namespace landlord::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

enum class GameMoment { Deal, Arrange, Bidding, KeptCardPause, HumanTurn, ComputerTurn, ScoreTable };

struct ExitCase {
  const char* Name;
  GameMoment Moment;
  int Rounds;  // rows in the score book afterwards
};

void PrintTo(const ExitCase& exit, std::ostream* os) {
  *os << exit.Name;
}

class ExitTest : public DriverTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  // Sets up the script: the human takes the role when asked (or the computers play for it), and Exit
  // comes at the moment under test.
  void Script(GameMoment moment) {
    Stage.OnStep = [=, this](int step) {
      if (moment == GameMoment::Deal && step == kDealStep) Exit();
      // The deck is put away when the deal is complete; the slides then sort the human's hand.
      const bool arranging = !Table.deck.Visible() && Table.Hand(kHumanSeat).Count() == kCardsPerHand;
      if (moment == GameMoment::Arrange && arranging && !Driver.Abandoning()) Exit();
    };
    Screen.OnBid = [=, this](RoundDriver& driver) {
      if (moment == GameMoment::Bidding) return Exit();
      if (moment == GameMoment::ComputerTurn) return driver.DeclineLandlord();
      driver.TakeLandlord();
    };
    Screen.OnPause = [=, this](PauseKind) {
      if (moment == GameMoment::KeptCardPause) Exit();
    };
    Screen.OnPlayStarted = [=, this](RoundDriver&, int seat) {
      if (moment == GameMoment::ComputerTurn && seat != kHumanSeat && !Driver.Abandoning()) Exit();
    };
    Screen.OnHumanTurn = [=, this](RoundDriver& driver) {
      if (moment == GameMoment::HumanTurn) return Exit();
      AutoPlayHuman(driver);
    };
    Screen.OnScoreTable = [=, this](RoundDriver&) {
      if (moment != GameMoment::ScoreTable) ADD_FAILURE() << "the game went on to the score table";
      Exit();
    };
  }

  static constexpr int kDealStep = 100;
};

TEST_P(ExitTest, UnwindsAtOnce) {
  const ExitCase& exit = GetParam();
  Script(exit.Moment);
  Play(1);  // the human is asked, so a forgotten Exit during the deal would leave the bid wait hanging

  EXPECT_THAT(Screen.Log, Contains("EXIT"));
  EXPECT_FALSE(Driver.LoopRunning());
  EXPECT_TRUE(Driver.Abandoning());
  EXPECT_FALSE(Driver.Round().GameRunning);
  EXPECT_EQ(Book.RecordCount(), exit.Rounds);
  const std::vector<std::string> after = Screen.After("EXIT");
  for (const char* waiting : {"wait", "pause", "score", "dealt", "start", "landlord"})
    EXPECT_THAT(after, Each(Not(StartsWith(waiting))));
  // The program is closing: New game does nothing any more.
  const std::size_t logged = Screen.Log.size();
  Driver.NewGame();
  EXPECT_EQ(Screen.Log.size(), logged);
}

INSTANTIATE_TEST_SUITE_P(Moments, ExitTest,
                         ::testing::Values(ExitCase{"Deal", GameMoment::Deal, 0},
                                           ExitCase{"Arrange", GameMoment::Arrange, 0},
                                           ExitCase{"Bidding", GameMoment::Bidding, 0},
                                           ExitCase{"KeptCardPause", GameMoment::KeptCardPause, 0},
                                           ExitCase{"HumanTurn", GameMoment::HumanTurn, 0},
                                           ExitCase{"ComputerTurn", GameMoment::ComputerTurn, 0},
                                           ExitCase{"ScoreTable", GameMoment::ScoreTable, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// Exit during a computer's play lets that play finish, and no seat moves after it.
TEST_F(DriverTest, ExitDuringAComputerPlayEndsAfterThatTurn) {
  Screen.OnBid = [](RoundDriver& driver) { driver.DeclineLandlord(); };
  Screen.OnPlayStarted = [this](RoundDriver&, int seat) {
    if (seat != kHumanSeat && !Driver.Abandoning()) Exit();
  };
  Screen.OnHumanTurn = [](RoundDriver& driver) { AutoPlayHuman(driver); };
  Play(1);

  Screen.Log = Screen.After("EXIT");
  const std::vector<std::string> turns = Screen.Lines("turn");
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_NE(turns[0].substr(7), "-") << "the play that was under way is complete";
  EXPECT_THAT(Screen.Lines("start"), IsEmpty());
}

// New game while a round is played gives that round up unscored and starts a fresh game from seat 1
// once the interrupted loop has unwound. While the deal and the bidding run, New game is disabled.
TEST_F(DriverTest, NewGameDuringARoundStartsAFreshGame) {
  int dealt = 0;
  bool newGameReturned = false;
  Screen.OnDealt = [&](RoundDriver& driver) {
    ++dealt;
    EXPECT_FALSE(driver.NewGameEnabled());
    if (dealt == 3) {
      EXPECT_EQ(Book.RecordCount(), 0);
      EXPECT_EQ(driver.Round().LastWinner, 1);
      EXPECT_TRUE(FirstCardWentTo(1));
      EXPECT_FALSE(driver.Abandoning());
    }
  };
  Screen.OnBid = [&](RoundDriver& driver) {
    driver.NewGame();  // disabled during the bidding
    EXPECT_FALSE(driver.Abandoning());
    if (dealt == 3) return Exit();
    driver.TakeLandlord();
  };
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (dealt == 3) return Exit();
    if (dealt == 2) {
      EXPECT_TRUE(driver.NewGameEnabled());
      driver.NewGame();
      newGameReturned = true;
      EXPECT_TRUE(driver.Abandoning());
      EXPECT_FALSE(driver.Round().HumanTurn);
      return;
    }
    AutoPlayHuman(driver);
  };
  Screen.OnScoreTable = [&](RoundDriver& driver) { driver.AnswerScoreTable(ScoreAnswer::Continue); };
  Play(1);

  EXPECT_TRUE(newGameReturned);
  EXPECT_EQ(dealt, 3);
  EXPECT_EQ(Screen.DeepestWait, 1) << "no game loop ran nested in another";
  EXPECT_EQ(Screen.Lines("score").size(), 1u) << "only the first round was scored";
  EXPECT_EQ(Book.RecordCount(), 0);
  EXPECT_FALSE(Driver.LoopRunning());
}

}  // namespace
}  // namespace landlord::test
