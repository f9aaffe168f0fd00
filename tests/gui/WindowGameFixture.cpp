// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowGameFixture.h"

#include <QAction>
#include <algorithm>

namespace landlord {

WindowGameTest::WindowGameTest() {
  Window.ActivateOnShow = false;
  Window.SetScoreWindow(&ScoreWindow);
  Window.Stage().SetStepInterval(std::chrono::milliseconds(0));
  Window.Screen().SetPauseLengths(0, 0);
  // New game during a round starts afresh at once, as the scripts expect (the question has tests of its own).
  Window.newGameConfirm->SetAsking(false, false);
  Window.Screen().Observer = [this](ScreenMoment moment, int seat) {
    Moments.push_back(moment);
    if (Script) Script(moment, seat);
  };
  Window.show();
  // The cards reseed the random source when they are made, so they are made before the seed is set.
  Window.Table().deck.CreateCards(&Window.Stage());
}

WindowGameTest::~WindowGameTest() {
  Window.Screen().Observer = nullptr;
}

void WindowGameTest::Seed(std::uint32_t seed) {
  RandomSource().SetSeed(seed);
}

void WindowGameTest::PlayGame() {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &Window, [this] {
    WatchdogFired = true;
    Window.Exit();
  });
  watchdog.start(kWatchdogMs);
  Window.newGameAction->trigger();
  while (Driver().LoopRunning() && !WatchdogFired)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_FALSE(WatchdogFired) << "the game hung";
}

void WindowGameTest::Later(std::function<void()> action) {
  QTimer::singleShot(0, &Window, std::move(action));
}

// A point on the card's own strip: the next card of a fanned hand covers all but its left edge.
void WindowGameTest::ClickCard(int slot, Qt::MouseButton button) {
  Card* card = Human().GetCard(slot);
  ASSERT_NE(card, nullptr);
  CardSprite* sprite = Window.Stage().FindSprite(*card);
  ASSERT_NE(sprite, nullptr);
  const QPoint at = Window.tableView->mapFromScene(sprite->pos() + QPointF(5, 50));
  QTest::mouseClick(Window.tableView->viewport(), button, {}, at);
}

void WindowGameTest::LeadLowestOrPass() {
  if (Driver().Round().TablePlay.Total() == 0) ClickCard(1);
  Click(Window.playButton);
}

int WindowGameTest::Seen(ScreenMoment moment) const {
  return static_cast<int>(std::count(Moments.begin(), Moments.end(), moment));
}

}  // namespace landlord
