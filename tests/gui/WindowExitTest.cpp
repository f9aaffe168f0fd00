// SPDX-License-Identifier: GPL-3.0-or-later
// Exit from the menu, or closing the window, at every moment of a game: the game loop unwinds at
// once, no wait is left running, every window is gone, and nothing is freed twice (the sanitizer
// build runs these too).
#include <QAction>
#include <QApplication>
#include <chrono>

#include "WindowGameFixture.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

enum class TExitMoment { Deal, Bidding, LandlordPause, HumanTurn, ComputerTurn, ScoreTable, AboutWindow };

struct TExitCase {
  const char* Name;
  TExitMoment Moment;
  bool CloseBox;  // closing the window instead of the menu's Exit
};

void PrintTo(const TExitCase& exit, std::ostream* os) {
  *os << exit.Name;
}

// Slides and pauses wait for real where Exit is to interrupt them.
constexpr auto kStepInterval = 1ms;
constexpr int kPauseMs = 200;
constexpr int kDealExitMs = 30;

class ExitTest : public WindowGameTest, public ::testing::WithParamInterface<TExitCase> {
 protected:
  void Exit() {
    if (GetParam().CloseBox)
      Form.close();
    else
      Form.N9Click();
  }
  void ExitLater() {
    Later([this] { Exit(); });
  }
  void ExitWhenDealing() {
    QTimer::singleShot(kDealExitMs, &Form, [this] {
      DealUnderWay = Seen(TScreenMoment::Dealt) == 0;
      Exit();
    });
  }
  // The about window is modal: Exit then comes from the notification area's menu (here a timer).
  void OpenAboutAndExit() {
    QTimer::singleShot(kDealExitMs, &Form, [this] {
      AboutUp = QApplication::activeModalWidget() != nullptr;
      Exit();
    });
    Form.N8Click();
  }
  void ScriptExit();
  bool DealUnderWay = false;
  bool AboutUp = false;
};

void ExitTest::ScriptExit() {
  const TExitMoment at = GetParam().Moment;
  Script = [this, at](TScreenMoment moment, int seat) {
    switch (moment) {
      case TScreenMoment::Bid:
        return at == TExitMoment::Bidding ? ExitLater() : Later([this] { Click(Form.Button7); });
      case TScreenMoment::Pause:
        if (at == TExitMoment::LandlordPause) ExitLater();
        return;
      case TScreenMoment::HumanTurn:
        if (at == TExitMoment::AboutWindow) return Later([this] { OpenAboutAndExit(); });
        return at == TExitMoment::HumanTurn ? ExitLater() : Later([this] { LeadLowestOrPass(); });
      case TScreenMoment::PlayStarted:
        if (at == TExitMoment::ComputerTurn && seat != 3) Exit();  // while its cards are on the way
        return;
      case TScreenMoment::ScoreTable:
        return at == TExitMoment::ScoreTable ? ExitLater() : Later([this] { Click(ScoreWindow.Button2); });
      default:
        return;
    }
  };
}

TEST_P(ExitTest, EndsTheGameAtOnce) {
  const TExitMoment at = GetParam().Moment;
  if (at == TExitMoment::Deal || at == TExitMoment::ComputerTurn) Form.Stage().SetStepInterval(kStepInterval);
  if (at == TExitMoment::LandlordPause) Form.Screen().SetPauseLengths(kPauseMs, kPauseMs);
  Seed(kNotAskedSeed);
  if (at == TExitMoment::Bidding) Seed(kAskedSeed);
  ScriptExit();
  if (at == TExitMoment::Deal) ExitWhenDealing();
  const auto started = std::chrono::steady_clock::now();
  PlayGame();
  const auto took = std::chrono::steady_clock::now() - started;

  EXPECT_TRUE(DealUnderWay || at != TExitMoment::Deal);
  EXPECT_TRUE(AboutUp || at != TExitMoment::AboutWindow);
  EXPECT_FALSE(Driver().LoopRunning());
  EXPECT_TRUE(Form.Exiting());
  EXPECT_FALSE(Form.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(ScoreWindow.isVisible());
  EXPECT_TRUE(Form.Stage().Stopped());
  EXPECT_TRUE(Form.Screen().Stopped());
  EXPECT_EQ(Form.Scores().RecordCount(), at == TExitMoment::ScoreTable ? 1 : 0) << "no round scored on Exit";
  EXPECT_LT(took, std::chrono::seconds(kWatchdogMs / 1000));
  // Nothing runs after Exit: a second Exit, New game and the menu's table do nothing.
  Form.N9Click();
  Form.N1->trigger();
  EXPECT_FALSE(Driver().LoopRunning());
}

const TExitCase kExitCases[] = {
    {"Deal", TExitMoment::Deal, false},
    {"Bidding", TExitMoment::Bidding, false},
    {"LandlordPause", TExitMoment::LandlordPause, false},
    {"HumanTurn", TExitMoment::HumanTurn, false},
    {"ComputerTurn", TExitMoment::ComputerTurn, false},
    {"ScoreTable", TExitMoment::ScoreTable, false},
    {"AboutWindow", TExitMoment::AboutWindow, false},
    {"DealCloseBox", TExitMoment::Deal, true},
    {"BiddingCloseBox", TExitMoment::Bidding, true},
    {"LandlordPauseCloseBox", TExitMoment::LandlordPause, true},
    {"HumanTurnCloseBox", TExitMoment::HumanTurn, true},
    {"ComputerTurnCloseBox", TExitMoment::ComputerTurn, true},
    {"ScoreTableCloseBox", TExitMoment::ScoreTable, true},
};

INSTANTIATE_TEST_SUITE_P(EveryMoment, ExitTest, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<TExitCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace landlord
