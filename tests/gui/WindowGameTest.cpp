// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the main window with simulated clicks: bidding both ways, selections and the
// play button, passing, a round to its score table, and the score table's answers.
#include <QAction>
#include <QApplication>

#include "WindowGameFixture.h"
#include "game/ScoreBook.h"
#include "window/ScoreTableModel.h"

namespace landlord {
namespace {

constexpr int kPointsPerRound = 3;

// The pauses while the kept cards are turned: a short one after each card, the long one before the
// landlord takes them.
TEST_F(WindowGameTest, TheLandlordsPauseIsTheLongOne) {
  constexpr int kShortMs = 5;
  constexpr int kLongMs = 40;
  Window.Screen().SetPauseLengths(kShortMs, kLongMs);
  Seed(kNotAskedSeed);
  std::vector<int> pauses;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Pause) Later([&] { pauses.push_back(Window.Screen().PauseUnderWay()); });
    if (moment == ScreenMoment::HumanTurn || moment == ScreenMoment::LandlordChosen)
      Later([&] { Window.Exit(); });
  };
  PlayGame();
  EXPECT_EQ(pauses, (std::vector<int>{kShortMs, kShortMs, kShortMs, kLongMs}));
}

// Seat 1 sits at the right of the table and seat 2 at the left: each seat's Pass badge is on its side.
TEST_F(WindowGameTest, APassShowsTheBadgeOfTheSeatThatPassed) {
  const int middle = Window.width() / 2;
  for (int seat = 1; seat <= 2; ++seat) {
    Window.Screen().ShowPassBadge(1, false);
    Window.Screen().ShowPassBadge(2, false);
    Window.Screen().ShowPassBadge(seat, true);
    const bool rightShown = Window.passBadges[1]->isVisibleTo(&Window) && Window.passBadges[1]->x() > middle;
    const bool leftShown = Window.passBadges[2]->isVisibleTo(&Window) && Window.passBadges[2]->x() < middle;
    EXPECT_EQ(rightShown, seat == 1) << "seat " << seat;
    EXPECT_EQ(leftShown, seat == 2) << "seat " << seat;
  }
}

TEST_F(WindowGameTest, TakingTheRoleMakesTheHumanLandlordWhoMustLead) {
  Seed(kAskedSeed);
  bool buttonsShown = false;
  QString caption;
  bool enabledAtStart = true;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) {
      buttonsShown = Window.takeButton->isVisible() && Window.declineButton->isVisible();
      Later([&] { Click(Window.takeButton); });
    } else if (moment == ScreenMoment::HumanTurn) {
      caption = Window.playButton->text();
      enabledAtStart = Window.playButton->isEnabled();
      Later([&] { Window.Exit(); });
    }
  };
  PlayGame();
  EXPECT_TRUE(buttonsShown);
  EXPECT_EQ(caption, QStringLiteral("出牌"));
  EXPECT_FALSE(enabledAtStart);
  EXPECT_EQ(Human().Count(), 20);
  EXPECT_TRUE(Human().isLandlord);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(Window.landlordBadges[seat]->isVisibleTo(&Window), seat == 3);
}

// The human declines, or is not asked at all: a computer takes the role and the kept cards.
class ComputerLandlordTest : public WindowGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ComputerLandlordTest, AComputerTakesTheRole) {
  const bool asked = GetParam();
  Seed(asked ? kAskedSeed : kNotAskedSeed);
  int landlord = 0;
  int landlordCards = 0;
  bool bidButtonsSeen = false;
  Script = [&](ScreenMoment moment, int seat) {
    bidButtonsSeen = bidButtonsSeen || Window.takeButton->isVisible() || Window.declineButton->isVisible();
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::LandlordChosen) {
      landlord = seat;
      landlordCards = Window.Table().Hand(seat).Count();
      Window.Exit();
    }
  };
  PlayGame();
  EXPECT_EQ(Seen(ScreenMoment::Bid), asked ? 1 : 0);
  EXPECT_EQ(bidButtonsSeen, asked);
  ASSERT_TRUE(landlord == 1 || landlord == 2);
  EXPECT_EQ(landlordCards, 20);
  EXPECT_EQ(Human().Count(), 17);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(Window.landlordBadges[seat]->isVisibleTo(&Window), seat == landlord);
}

INSTANTIATE_TEST_SUITE_P(AskedOrNot, ComputerLandlordTest, ::testing::Bool());

// The play button follows the selection: enabled exactly for a legal play that beats the table.
TEST_F(WindowGameTest, PlayButtonIsEnabledOnlyForAPlayThatBeatsTheTable) {
  Seed(kAskedSeed);
  struct Check {
    CardTally Selection;
    bool Enabled;
    QString Caption;
  };
  std::vector<Check> checks;
  int humanTurns = 0;
  auto record = [&] {
    CardTally beats = Driver().Round().TablePlay;
    beats.AllowBomb = true;
    const CardTally& selection = Human().SelArray();
    const bool mayPass = selection.Total() == 0 && Driver().Round().TableOwner != 3;
    const bool legal =
        mayPass || (!selection.PatternCode().Empty() && beats.Compare(selection) == Comparison::OtherBeats);
    EXPECT_EQ(Window.playButton->text(), mayPass ? QStringLiteral("Pass") : QStringLiteral("出牌"));
    checks.push_back({selection, Window.playButton->isEnabled(), Window.playButton->text()});
    EXPECT_EQ(Window.playButton->isEnabled(), legal) << "selection of " << selection.Total();
  };
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.takeButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    if (++humanTurns > 3) return Later([&] { Window.Exit(); });
    Later([&] {
      const int last = Human().Count();
      ClickCard(1);  // one card
      record();
      ClickCard(last);  // the lowest and the highest card: no play unless they are equal
      record();
      ClickCard(last);  // back to one card
      record();
      ClickCard(1);  // nothing selected
      record();
      if (Window.playButton->isEnabled()) return Click(Window.playButton);  // pass
      ClickCard(1);
      if (Window.playButton->isEnabled()) return Click(Window.playButton);  // the lowest card
      Window.Exit();
    });
  };
  PlayGame();
  ASSERT_GE(checks.size(), 8U);
  EXPECT_TRUE(checks[0].Enabled) << "the landlord may lead any single card";
  EXPECT_EQ(checks[0].Caption, QStringLiteral("出牌"));
  EXPECT_FALSE(checks[3].Enabled) << "the landlord may not pass his own lead";
  EXPECT_GT(humanTurns, 1);
}

// A right click selects a whole run around the card, and a second one drops it again.
TEST_F(WindowGameTest, RightClickSelectsARunAndDropsIt) {
  Seed(kAskedSeed);
  std::vector<int> selected;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.takeButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      ClickCard(1, Qt::RightButton);
      selected.push_back(Human().SelCount());
      EXPECT_EQ(Window.playButton->isEnabled(), !Human().SelArray().PatternCode().Empty());
      ClickCard(1, Qt::RightButton);
      selected.push_back(Human().SelCount());
      Window.Exit();
    });
  };
  PlayGame();
  ASSERT_EQ(selected.size(), 2U);
  EXPECT_GE(selected[0], 1);
  EXPECT_EQ(selected[1], 0);
}

TEST_F(WindowGameTest, PassingLeavesTheTableToTheNextSeat) {
  Seed(kNotAskedSeed);
  int passes = 0;
  Script = [&](ScreenMoment moment, int) {
    if (moment != ScreenMoment::HumanTurn) return;
    if (Driver().Round().TablePlay.Total() == 0 || passes == 1) return Later([&] { Window.Exit(); });
    Later([&] {
      EXPECT_EQ(Window.playButton->text(), QStringLiteral("Pass"));
      EXPECT_TRUE(Window.playButton->isEnabled());
      const int held = Human().Count();
      Click(Window.playButton);
      EXPECT_EQ(Human().Count(), held);
      ++passes;
    });
  };
  PlayGame();
  EXPECT_EQ(passes, 1);
}

// After a whole round the score table shows the round's points as the rules give them, and
// "不玩了" ends the game loop.
TEST_F(WindowGameTest, ARoundEndsInTheScoreTableWithItsPoints) {
  Seed(kAskedSeed);
  std::array<int, 4> expected{};
  bool tableUp = false;
  std::vector<QString> row;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment != ScreenMoment::ScoreTable) return;
    const RoundDriver& driver = Driver();
    const int spring = driver.Round().OnlyLandPlayed ? 2 : 1;
    const int farmer =
        kPointsPerRound * driver.Round().Multiple * spring * (driver.Round().LastWinner == driver.Round().LandSeat ? -1 : 1);
    for (int seat = 1; seat <= 3; ++seat)
      expected[seat] = seat == driver.Round().LandSeat ? -2 * farmer : farmer;
    Later([&] {
      tableUp = ScoreWindow.isVisible();
      for (int column = 0; column < 5; ++column)
        row.push_back(ScoreWindow.Model->index(0, column).data().toString());
      Click(ScoreWindow.stopButton);
    });
  };
  PlayGame();
  ASSERT_TRUE(tableUp);
  ASSERT_EQ(row.size(), 5U);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(row[seat - 1], QString::number(expected[seat])) << seat;
  EXPECT_EQ(row[3].toStdString(), Driver().SeatNames()[Driver().Round().LandSeat]);
  EXPECT_EQ(expected[1] + expected[2] + expected[3], 0);
  EXPECT_FALSE(Driver().LoopRunning());
  EXPECT_TRUE(Window.newGameAction->isEnabled());
  EXPECT_TRUE(Window.isVisible()) << "stopping the game does not end the program";
  EXPECT_EQ(Window.Scores().RecordCount(), 1);
}

TEST_F(WindowGameTest, ContinueDealsTheNextRoundFromTheWinner) {
  Seed(kNotAskedSeed);
  int firstWinner = 0;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment != ScreenMoment::ScoreTable) return;
    const bool first = Window.Scores().RecordCount() == 1;
    if (first) firstWinner = Driver().Round().LastWinner;
    Later([&, first] { Click(first ? ScoreWindow.continueButton : ScoreWindow.stopButton); });
  };
  PlayGame();
  EXPECT_EQ(Seen(ScreenMoment::Dealt), 2);
  EXPECT_EQ(Window.Scores().RecordCount(), 2);
  EXPECT_EQ(ScoreWindow.Model->rowCount(), 2);
  EXPECT_EQ(ScoreWindow.Model->headerData(1, Qt::Vertical).toString(), QStringLiteral("第2局"));
  EXPECT_GE(firstWinner, 1);
}

TEST_F(WindowGameTest, ScoreTableFromTheMenuOnlyOnceARoundIsRecorded) {
  Window.scoresAction->trigger();
  EXPECT_EQ(Seen(ScreenMoment::ScoreTable), 0);
  EXPECT_FALSE(ScoreWindow.isVisible());

  Seed(kNotAskedSeed);
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) Later([&] { Click(ScoreWindow.stopButton); });
  };
  PlayGame();
  Window.scoresAction->trigger();
  EXPECT_EQ(Seen(ScreenMoment::ScoreTable), 2);
  EXPECT_EQ(Window.Scores().RecordCount(), 1) << "viewing the table records nothing";
}

// The table viewed from the menu in the middle of a round, and closed with "不玩了", leaves the game
// going: the loop asks the table's answer afresh at the end of the round.
TEST_F(WindowGameTest, ViewingTheTableDuringARoundChangesNothing) {
  Seed(kNotAskedSeed);
  int tables = 0;
  bool viewed = false;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn && Window.Scores().RecordCount() == 1 && !viewed) {
      viewed = true;
      return Later([&] {
        Window.scoresAction->trigger();  // modal: returns once the table is closed
        LeadLowestOrPass();
      });
    }
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment != ScreenMoment::ScoreTable) return;
    ++tables;
    Later([&] { Click(tables == 1 ? ScoreWindow.continueButton : ScoreWindow.stopButton); });
  };
  PlayGame();
  EXPECT_TRUE(viewed);
  EXPECT_EQ(tables, 3) << "end of round 1, the menu's view, end of round 2";
  EXPECT_EQ(Window.Scores().RecordCount(), 2);
}

// New game during a round gives the round up and deals a fresh game once the old loop unwound.
TEST_F(WindowGameTest, NewGameDuringARoundStartsAFreshGame) {
  Seed(kNotAskedSeed);
  int humanTurns = 0;
  int recordsAtSecondDeal = -1;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Dealt && Seen(ScreenMoment::Dealt) == 2)
      recordsAtSecondDeal = Window.Scores().RecordCount();
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    ++humanTurns;
    if (humanTurns == 1) Later([&] { Window.newGameAction->trigger(); });
    if (humanTurns == 2) Later([&] { Window.Exit(); });
  };
  PlayGame();
  EXPECT_EQ(Seen(ScreenMoment::Dealt), 2);
  EXPECT_EQ(recordsAtSecondDeal, 0);
  EXPECT_EQ(Seen(ScreenMoment::ScoreTable), 0) << "the abandoned round is not scored";
}

// Keys reach the window's focus widget first, or the window when nothing has the focus.
TEST_F(WindowGameTest, RevealKeysTurnAComputerHandOverAndBack) {
  auto Typed = [this]() -> QWidget* { return Window.focusWidget() ? Window.focusWidget() : &Window; };
  Seed(kAskedSeed);
  std::vector<bool> faceDown;
  Script = [&](ScreenMoment moment, int) {
    if (moment != ScreenMoment::Bid) return;
    Later([&] {
      const std::string& key = DisplayTexts().RevealKeyA;
      for (int round = 0; round < 2; ++round) {
        QTest::keyClicks(Typed(), QString::fromStdString(key));
        faceDown.push_back(Window.Table().Hand(1).FaceDown());
      }
      QTest::keyClicks(Typed(), QString::fromStdString(key.substr(0, 3) + "#" + key));
      faceDown.push_back(Window.Table().Hand(1).FaceDown());
      faceDown.push_back(Window.Table().Hand(2).FaceDown());
      Window.Exit();
    });
  };
  PlayGame();
  EXPECT_EQ(faceDown, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace landlord
