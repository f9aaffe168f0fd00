// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stage: a slide shows exactly the planned steps and waits between them in the event loop,
// except while hurrying or once stopped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QTimer>
#include <vector>

#include "graphics/QtCardStage.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

class GraphicsStage : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage.SetStepInterval(1ms);
    Stage.OnStepShown = [this](const TCardSprite& sprite) { Shown.push_back(sprite.pos().toPoint()); };
  }
  void TearDown() override { Stage.ForgetAll(); }

  // Posts an event that runs only if the event loop gets to run.
  void PostProbe() {
    ProbeRan = false;
    QTimer::singleShot(0, [this] { ProbeRan = true; });
  }

  QGraphicsScene Scene{0, 0, 576, 442};
  TQtCardStage Stage{Scene};
  TCard Card{&Stage};
  std::vector<QPoint> Shown;
  bool ProbeRan = false;
};

TEST_F(GraphicsStage, SlideShowsExactlyThePlannedSteps) {
  struct TCase {
    QPoint From, To;
    int Steps;
    QPoint Step;
  };
  const TCase cases[] = {
      {{240, 130}, {100, 320}, 14, {-10, 13}},
      {{100, 100}, {300, 105}, 2, {100, 2}},
      {{0, 0}, {0, 35}, 3, {0, 10}},
      {{0, 0}, {5, 300}, 2, {2, 150}},
      {{0, 0}, {1, 1}, 0, {0, 0}},
      {{115, 336}, {115, 336}, 0, {0, 0}},
      {{485, 70}, {240, 130}, 6, {-40, 10}},
  };
  for (const TCase& c : cases) {
    Card.MoveTo(c.From.x(), c.From.y());
    Shown.clear();
    Card.SlideTo(c.To.x(), c.To.y());
    std::vector<QPoint> expected;
    for (int k = 1; k <= c.Steps; ++k)
      expected.push_back(c.From + k * c.Step);
    EXPECT_EQ(Shown, expected) << c.From.x() << "," << c.From.y() << " to " << c.To.x() << "," << c.To.y();
    EXPECT_EQ(Stage.Sprite(Card).pos().toPoint(), c.To);
  }
}

// Between steps the process sleeps in the event loop, so pending events run during a slide; while
// hurrying, or once stopped, a slide takes its steps without waiting.
TEST_F(GraphicsStage, SlideWaitsInTheEventLoopUnlessHurriedOrStopped) {
  struct TCase {
    bool Hurry, Stop, EventsRun;
  };
  for (const TCase& c : {TCase{false, false, true}, TCase{true, false, false}, TCase{false, true, false}}) {
    Stage.SetHurry([&] { return c.Hurry; });
    if (c.Stop) Stage.Stop();
    Card.MoveTo(0, 0);
    PostProbe();
    Card.SlideTo(0, 30);
    EXPECT_EQ(ProbeRan, c.EventsRun) << c.Hurry << c.Stop;
    EXPECT_EQ(Stage.Sprite(Card).pos(), QPointF(0, 30));
    QCoreApplication::processEvents();
  }
}

TEST_F(GraphicsStage, StopEndsAWaitUnderWay) {
  Stage.SetStepInterval(std::chrono::hours(1));
  QTimer::singleShot(0, [this] { Stage.Stop(); });
  Card.SlideTo(0, 30);
  EXPECT_TRUE(Stage.Stopped());
  EXPECT_EQ(Shown.size(), 3u);
  EXPECT_EQ(Stage.Sprite(Card).pos(), QPointF(0, 30));
}

TEST_F(GraphicsStage, PumpRunsPendingEventsUntilStopped) {
  PostProbe();
  Stage.Pump();
  EXPECT_TRUE(ProbeRan);
  Stage.Stop();
  PostProbe();
  Stage.Pump();
  EXPECT_FALSE(ProbeRan);
  QCoreApplication::processEvents();
}

TEST_F(GraphicsStage, EachCardGetsOneSpriteUntilForgotten) {
  TCard other(&Stage);
  other.MoveTo(1, 1);
  Card.MoveTo(2, 2);
  Card.SetVisible(true);
  EXPECT_EQ(Stage.SpriteCount(), 2);
  EXPECT_EQ(&Stage.Sprite(Card), Stage.FindSprite(Card));
  EXPECT_EQ(Scene.items().size(), 2);
  Stage.ForgetCard(other);
  EXPECT_EQ(Stage.FindSprite(other), nullptr);
  EXPECT_EQ(Scene.items().size(), 1);
}

}  // namespace
}  // namespace landlord
