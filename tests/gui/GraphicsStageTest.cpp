// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stage: a slide shows exactly the planned steps and is suspended between them while the event
// loop runs, except while hurrying or once stopped; a hold keeps a due step waiting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QTimer>
#include <vector>

#include "RunTask.h"
#include "graphics/QtCardStage.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

class GraphicsStage : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage.SetStepInterval(1ms);
    Stage.OnStepShown = [this](const CardSprite& sprite) { Shown.push_back(sprite.pos().toPoint()); };
  }
  void TearDown() override { Stage.ForgetAll(); }

  // Posts an event that runs only if the event loop gets to run.
  void PostProbe() {
    ProbeRan = false;
    QTimer::singleShot(0, [this] { ProbeRan = true; });
  }

  QGraphicsScene Scene{0, 0, 576, 442};
  QtCardStage Stage{Scene};
  Card Moving{&Stage};
  std::vector<QPoint> Shown;
  bool ProbeRan = false;
};

TEST_F(GraphicsStage, SlideShowsExactlyThePlannedSteps) {
  struct Case {
    QPoint From, To;
    int Steps;
    QPoint Step;
  };
  const Case cases[] = {
      {{240, 130}, {100, 320}, 14, {-10, 13}},
      {{100, 100}, {300, 105}, 2, {100, 2}},
      {{0, 0}, {0, 35}, 3, {0, 10}},
      {{0, 0}, {5, 300}, 2, {2, 150}},
      {{0, 0}, {1, 1}, 0, {0, 0}},
      {{115, 336}, {115, 336}, 0, {0, 0}},
      {{485, 70}, {240, 130}, 6, {-40, 10}},
  };
  for (const Case& c : cases) {
    Moving.MoveTo(c.From.x(), c.From.y());
    Shown.clear();
    EXPECT_TRUE(RunUntilDone(Moving.SlideTo(c.To.x(), c.To.y())));
    std::vector<QPoint> expected;
    for (int k = 1; k <= c.Steps; ++k)
      expected.push_back(c.From + k * c.Step);
    EXPECT_EQ(Shown, expected) << c.From.x() << "," << c.From.y() << " to " << c.To.x() << "," << c.To.y();
    EXPECT_EQ(Stage.Sprite(Moving).pos().toPoint(), c.To);
  }
}

// Between steps the slide is suspended and the event loop runs pending events; while hurrying, or once
// stopped, a slide takes its steps without waiting and ends inside the call that starts it.
TEST_F(GraphicsStage, SlideWaitsInTheEventLoopUnlessHurriedOrStopped) {
  struct Case {
    bool Hurry, Stop, EventsRun;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    Stage.SetHurry([&] { return c.Hurry; });
    if (c.Stop) Stage.Stop();
    Moving.MoveTo(0, 0);
    PostProbe();
    Task<> slide = Moving.SlideTo(0, 30);
    slide.Start();
    EXPECT_EQ(!slide.Done(), c.EventsRun) << c.Hurry << c.Stop;
    EXPECT_TRUE(RunUntilDone(std::move(slide)));
    EXPECT_EQ(ProbeRan, c.EventsRun) << c.Hurry << c.Stop;
    EXPECT_EQ(Stage.Sprite(Moving).pos(), QPointF(0, 30));
    QCoreApplication::processEvents();
  }
}

TEST_F(GraphicsStage, StopEndsAWaitUnderWay) {
  Stage.SetStepInterval(std::chrono::hours(1));
  QTimer::singleShot(0, [this] { Stage.Stop(); });
  EXPECT_TRUE(RunUntilDone(Moving.SlideTo(0, 30), 5000));
  EXPECT_TRUE(Stage.Stopped());
  EXPECT_EQ(Shown.size(), 3u);
  EXPECT_EQ(Stage.Sprite(Moving).pos(), QPointF(0, 30));
}

TEST_F(GraphicsStage, AHoldKeepsADueStepUntilItEnds) {
  Stage.Hold(true);
  Task<> slide = Moving.SlideTo(0, 30);
  slide.Start();
  QTimer::singleShot(30, [] {});
  for (int i = 0; i < 5; ++i)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  EXPECT_FALSE(slide.Done());
  EXPECT_EQ(Shown.size(), 1u) << "the first step is shown, the next waits for the hold to end";
  Stage.Hold(false);
  EXPECT_TRUE(RunUntilDone(slide));
  EXPECT_EQ(Shown.size(), 3u);
}

TEST_F(GraphicsStage, EachCardGetsOneSpriteUntilForgotten) {
  Card other(&Stage);
  other.MoveTo(1, 1);
  Moving.MoveTo(2, 2);
  Moving.SetVisible(true);
  EXPECT_EQ(Stage.SpriteCount(), 2);
  EXPECT_EQ(&Stage.Sprite(Moving), Stage.FindSprite(Moving));
  EXPECT_EQ(Scene.items().size(), 2);
  Stage.ForgetCard(other);
  EXPECT_EQ(Stage.FindSprite(other), nullptr);
  EXPECT_EQ(Scene.items().size(), 1);
}

}  // namespace
}  // namespace landlord
