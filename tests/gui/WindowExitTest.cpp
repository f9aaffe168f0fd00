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

enum class ExitMoment { Deal, Bidding, LandlordPause, HumanTurn, ComputerTurn, ScoreTable, AboutWindow };

struct ExitCase {
  const char* Name;
  ExitMoment Moment;
  bool CloseBox;  // closing the window instead of the menu's Exit
};

void PrintTo(const ExitCase& exit, std::ostream* os) {
  *os << exit.Name;
}

// Slides and pauses wait for real where Exit is to interrupt them.
constexpr auto kStepInterval = 1ms;
constexpr int kPauseMs = 200;
constexpr int kDealExitMs = 30;

class ExitTest : public WindowGameTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  void Exit() {
    if (GetParam().CloseBox)
      Window.close();
    else
      Window.Exit();
  }
  void ExitLater() {
    Later([this] { Exit(); });
  }
  void ExitWhenDealing() {
    QTimer::singleShot(kDealExitMs, &Window, [this] {
      DealUnderWay = Seen(ScreenMoment::Dealt) == 0;
      Exit();
    });
  }
  // The about window is modal: Exit then comes from the notification area's menu (here a timer).
  void OpenAboutAndExit() {
    QTimer::singleShot(kDealExitMs, &Window, [this] {
      AboutUp = QApplication::activeModalWidget() != nullptr;
      Exit();
    });
    Window.ShowAbout();
  }
  void ScriptExit();
  bool DealUnderWay = false;
  bool AboutUp = false;
};

void ExitTest::ScriptExit() {
  const ExitMoment at = GetParam().Moment;
  Script = [this, at](ScreenMoment moment, int seat) {
    switch (moment) {
      case ScreenMoment::Bid:
        return at == ExitMoment::Bidding ? ExitLater() : Later([this] { Click(Window.declineButton); });
      case ScreenMoment::Pause:
        if (at == ExitMoment::LandlordPause) ExitLater();
        return;
      case ScreenMoment::HumanTurn:
        if (at == ExitMoment::AboutWindow) return Later([this] { OpenAboutAndExit(); });
        return at == ExitMoment::HumanTurn ? ExitLater() : Later([this] { LeadLowestOrPass(); });
      case ScreenMoment::PlayStarted:
        if (at == ExitMoment::ComputerTurn && seat != 3) Exit();  // while its cards are on the way
        return;
      case ScreenMoment::ScoreTable:
        return at == ExitMoment::ScoreTable ? ExitLater() : Later([this] { Click(ScoreWindow.stopButton); });
      default:
        return;
    }
  };
}

TEST_P(ExitTest, EndsTheGameAtOnce) {
  const ExitMoment at = GetParam().Moment;
  if (at == ExitMoment::Deal || at == ExitMoment::ComputerTurn) Window.Stage().SetStepInterval(kStepInterval);
  if (at == ExitMoment::LandlordPause) Window.Screen().SetPauseLengths(kPauseMs, kPauseMs);
  Seed(kNotAskedSeed);
  if (at == ExitMoment::Bidding) Seed(kAskedSeed);
  ScriptExit();
  if (at == ExitMoment::Deal) ExitWhenDealing();
  const auto started = std::chrono::steady_clock::now();
  PlayGame();
  const auto took = std::chrono::steady_clock::now() - started;

  EXPECT_TRUE(DealUnderWay || at != ExitMoment::Deal);
  EXPECT_TRUE(AboutUp || at != ExitMoment::AboutWindow);
  EXPECT_FALSE(Driver().LoopRunning());
  EXPECT_TRUE(Window.Exiting());
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(ScoreWindow.isVisible());
  EXPECT_TRUE(Window.Stage().Stopped());
  EXPECT_TRUE(Window.Screen().Stopped());
  EXPECT_EQ(Window.Scores().RecordCount(), at == ExitMoment::ScoreTable ? 1 : 0) << "no round scored on Exit";
  EXPECT_LT(took, std::chrono::seconds(kWatchdogMs / 1000));
  // Nothing runs after Exit: a second Exit, New game and the menu's table do nothing.
  Window.Exit();
  Window.newGameAction->trigger();
  EXPECT_FALSE(Driver().LoopRunning());
}

const ExitCase kExitCases[] = {
    {"Deal", ExitMoment::Deal, false},
    {"Bidding", ExitMoment::Bidding, false},
    {"LandlordPause", ExitMoment::LandlordPause, false},
    {"HumanTurn", ExitMoment::HumanTurn, false},
    {"ComputerTurn", ExitMoment::ComputerTurn, false},
    {"ScoreTable", ExitMoment::ScoreTable, false},
    {"AboutWindow", ExitMoment::AboutWindow, false},
    {"DealCloseBox", ExitMoment::Deal, true},
    {"BiddingCloseBox", ExitMoment::Bidding, true},
    {"LandlordPauseCloseBox", ExitMoment::LandlordPause, true},
    {"HumanTurnCloseBox", ExitMoment::HumanTurn, true},
    {"ComputerTurnCloseBox", ExitMoment::ComputerTurn, true},
    {"ScoreTableCloseBox", ExitMoment::ScoreTable, true},
};

INSTANTIATE_TEST_SUITE_P(EveryMoment, ExitTest, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace landlord
