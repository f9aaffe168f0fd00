// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with the score table window, set up for whole games played by simulated clicks:
// no slide or pause waits, a fixed deal, and a script told of every moment of the game.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "game/RoundDriver.h"
#include "graphics/QtCardStage.h"
#include "graphics/TableView.h"
#include "rules/Random.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/NewGameConfirm.h"
#include "window/PictureButton.h"
#include "window/QtRoundScreen.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"

namespace landlord {

// Deals on which the human is offered the landlord role (Draw(2) gives 1), and one on which not.
inline constexpr std::uint32_t kAskedSeed = 3;
inline constexpr std::uint32_t kNotAskedSeed = 2;
// A game that hangs is given up after this long, so a fault fails the test instead of the run.
inline constexpr int kWatchdogMs = 20000;

class WindowGameTest : public ::testing::Test {
 protected:
  WindowGameTest();
  ~WindowGameTest() override;

  // Deals from a fixed state of the random source.
  void Seed(std::uint32_t seed);
  // New game from the menu, then the event loop until the game has ended.
  void PlayGame();
  // Runs Action from the event loop, as input arriving during a wait does.
  void Later(std::function<void()> action);

  // Simulated input.
  void ClickCard(int slot, Qt::MouseButton button = Qt::LeftButton);
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // The human's turn as a plain player takes it: lead the lowest card, else pass.
  void LeadLowestOrPass();

  int Seen(ScreenMoment moment) const;
  RoundDriver& Driver() { return Window.Driver(); }
  CardArea& Human() { return Window.Table().Hand(3); }

  MainWindow Window;
  ScoreDialog ScoreWindow{ButtonUpPicture(), ButtonDownPicture(), &Window};
  // Told of every moment, after it is recorded.
  std::function<void(ScreenMoment, int)> Script;
  std::vector<ScreenMoment> Moments;
  bool WatchdogFired = false;
};

}  // namespace landlord
