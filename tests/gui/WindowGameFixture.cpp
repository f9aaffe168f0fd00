// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowGameFixture.h"

#include <QAction>
#include <algorithm>

namespace landlord {

WindowGameTest::WindowGameTest() {
  Form.ActivateOnShow = false;
  Form.SetScoreForm(&ScoreWindow);
  Form.Stage().SetStepInterval(std::chrono::milliseconds(0));
  Form.Screen().SetPauseLengths(0, 0);
  Form.Screen().Observer = [this](TScreenMoment moment, int seat) {
    Moments.push_back(moment);
    if (Script) Script(moment, seat);
  };
  Form.show();
  // The cards reseed the random source when they are made, so they are made before the seed is set.
  Form.Table().FullCard1.CreateCards(&Form.Stage());
}

WindowGameTest::~WindowGameTest() {
  Form.Screen().Observer = nullptr;
}

void WindowGameTest::Seed(std::uint32_t seed) {
  RandomSource().SetSeed(seed);
}

void WindowGameTest::PlayGame() {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &Form, [this] {
    WatchdogFired = true;
    Form.N9Click();
  });
  watchdog.start(kWatchdogMs);
  Form.N1->trigger();
  while (Driver().LoopRunning() && !WatchdogFired)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_FALSE(WatchdogFired) << "the game hung";
}

void WindowGameTest::Later(std::function<void()> action) {
  QTimer::singleShot(0, &Form, std::move(action));
}

// A point on the card's own strip: the next card of a fanned hand covers all but its left edge.
void WindowGameTest::ClickCard(int slot, Qt::MouseButton button) {
  TCard* card = Human().GetCard(slot);
  ASSERT_NE(card, nullptr);
  TCardSprite* sprite = Form.Stage().FindSprite(*card);
  ASSERT_NE(sprite, nullptr);
  const QPoint at = Form.AMHWallPaperBMP1->mapFromScene(sprite->pos() + QPointF(5, 50));
  QTest::mouseClick(Form.AMHWallPaperBMP1->viewport(), button, {}, at);
}

void WindowGameTest::LeadLowestOrPass() {
  if (Driver().TablePlay.Total() == 0) ClickCard(1);
  Click(Form.Button1);
}

int WindowGameTest::Seen(TScreenMoment moment) const {
  return static_cast<int>(std::count(Moments.begin(), Moments.end(), moment));
}

}  // namespace landlord
