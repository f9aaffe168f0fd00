// SPDX-License-Identifier: GPL-3.0-or-later
// The card sprite: which picture it shows, when it draws nothing, how it follows its model, and the
// mouse reaching the model.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "graphics/CardSprite.h"
#include "graphics/PictureCache.h"
#include "graphics/QtCardStage.h"
#include "gui/GraphicsTestImages.h"

namespace landlord {
namespace {

using test::HasInk;
using test::SameImage;
using test::Solid;

// Each test changes a card model or its sprite and then looks at what the sprite shows, paints or
// reports. The members are declared in the order they need each other: the stage takes the scene
// and the card takes the stage, and they are destroyed in reverse. Expected pictures come from the
// shared cache at ratio 1. Any further card dies before the stage does, so the stage is told to
// forget it first.
class GraphicsSprite : public ::testing::Test {
 protected:
  QGraphicsScene Scene{0, 0, 576, 442};
  QtCardStage Stage{Scene};
  Card Upper{&Stage};

  CardSprite& Sprite() { return Stage.Sprite(Upper); }
  QImage Picture(const char* name) { return PictureCache::Instance().Picture(name, 1); }
};

TEST_F(GraphicsSprite, BackComesFromTheFirstSourceThatApplies) {
  QTemporaryDir folder;
  const QString existing = folder.filePath("back.png");
  ASSERT_TRUE(Solid(Qt::cyan).save(existing));
  const QString missing = folder.filePath("missing.png");
  const QImage bitmap = Solid(Qt::magenta);
  struct Case {
    bool Bitmap;
    QString File;
    QImage Expected;
  };
  // The rows go down the order of precedence: a bitmap wins over a file, a readable file wins over
  // the drawn back, and a path with no file behind it counts like an empty one. The card is never
  // turned here, so the test also relies on a new card lying face down.
  const Case cases[] = {
      {true, existing, bitmap},          {true, "", bitmap},           {false, existing, Solid(Qt::cyan)},
      {false, missing, Picture("BACK")}, {false, "", Picture("BACK")},
  };
  for (const Case& c : cases) {
    // All cases use the same sprite, so a null image is needed to clear the bitmap left by the
    // case before.
    Sprite().SetBackBitmap(c.Bitmap ? bitmap : QImage());
    Sprite().SetBackFilename(c.File);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), c.Expected)) << c.Bitmap << " " << c.File.toStdString();
  }
}

TEST_F(GraphicsSprite, FaceShowsTheCardsIdentity) {
  struct Case {
    int Value, Suit;
    const char* Name;
  };
  // The letter runs on from C for value 1, so 13 gives O, and the jokers 14 and 15 give P and Q.
  // The digit is the suit.
  for (const Case& c : {Case{14, 1, "P1"}, Case{15, 1, "Q1"}, Case{1, 2, "C2"}, Case{13, 4, "O4"}}) {
    Upper.SetCard(c.Value, c.Suit);
    Upper.SetFaceDown(false);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), Picture(c.Name))) << c.Name;
    Upper.SetFaceDown(true);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), Picture("BACK"))) << c.Name;
  }
  Upper.SetFaceDown(false);
  EXPECT_EQ(Sprite().CurrentPicture(2).size(), QSize(142, 192));
}

TEST_F(GraphicsSprite, DrawsNothingWhileInvisibleOrNotUpdating) {
  struct Case {
    bool Visible, UpdateFlag, Draws;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    Upper.SetVisible(c.Visible);
    Sprite().SetUpdateFlag(c.UpdateFlag);
    QImage canvas = Solid(Qt::transparent);
    QPainter painter(&canvas);
    // Called directly because a scene skips invisible items by itself, which would hide whether
    // the sprite checks its own state.
    Sprite().paint(&painter, nullptr, nullptr);
    // The painter must let go of the canvas before its pixels are read.
    painter.end();
    EXPECT_EQ(HasInk(canvas), c.Draws) << c.Visible << c.UpdateFlag;
  }
}

TEST_F(GraphicsSprite, FollowsTheModelsPlaceVisibilityOrderAndHint) {
  Card other(&Stage);
  Upper.MoveTo(115, 336);
  Upper.SetVisible(true);
  EXPECT_EQ(Sprite().pos(), QPointF(115, 336));
  EXPECT_TRUE(Sprite().isVisible());
  EXPECT_EQ(Sprite().boundingRect(), QRectF(0, 0, 71, 96));
  Upper.BringToFront();
  other.BringToFront();
  // The card brought forward last is on top, whatever the order in which the cards were made.
  EXPECT_LT(Sprite().zValue(), Stage.Sprite(other).zValue());
  Upper.BringToFront();
  EXPECT_GT(Sprite().zValue(), Stage.Sprite(other).zValue());
  Upper.SetHint("下家出牌", true);
  EXPECT_EQ(Sprite().toolTip(), QStringLiteral("下家出牌"));
  // With false the hint is removed, even though the text passed is the same.
  Upper.SetHint("下家出牌", false);
  EXPECT_TRUE(Sprite().toolTip().isEmpty());
  Upper.SetVisible(false);
  EXPECT_FALSE(Sprite().isVisible());
  Stage.ForgetCard(other);
}

// Two cards stacked at the same place on a view, the upper one in front.
class GraphicsSpriteMouse : public GraphicsSprite {
 protected:
  void SetUp() override {
    // Upper comes last in the loop, so it ends up in front of Lower.
    for (Card* card : {&Lower, &Upper}) {
      card->MoveTo(100, 100);
      card->SetVisible(true);
      card->BringToFront();
    }
    // A wrong sender adds 100 instead of 1, so a count of exactly 1 proves both a single event and
    // the right card.
    Upper.OnClick = [this](Card& sender) { Clicks += &sender == &Upper ? 1 : 100; };
    Upper.OnRightButtonPress = [this](Card& sender) { RightPresses += &sender == &Upper ? 1 : 100; };
    // Lower lies fully covered, so any event counted here has gone through the upper card.
    Lower.OnClick = [this](Card&) { ++LowerEvents; };
    Lower.OnRightButtonPress = [this](Card&) { ++LowerEvents; };
    View.setFixedSize(576, 442);
    View.show();
    // Mouse events are sent only once the window is on screen. A failure here skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
  }
  // Lower belongs to this derived fixture and is destroyed before the stage in the base class.
  void TearDown() override { Stage.ForgetCard(Lower); }

  QWidget* Viewport() { return View.viewport(); }
  // 30 pixels across and 40 down from the corner at (100, 100), well inside the 71 × 96 card.
  QPoint OnCard() { return View.mapFromScene(QPointF(130, 140)); }

  Card Lower{&Stage};
  QGraphicsView View{&Scene};
  int Clicks = 0;
  int RightPresses = 0;
  int LowerEvents = 0;
};

TEST_F(GraphicsSpriteMouse, LeftClickRaisesOnClick) {
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, OnCard());
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(RightPresses, 0);
  EXPECT_EQ(LowerEvents, 0);
}

TEST_F(GraphicsSpriteMouse, PressReleasedOffTheCardIsNoClick) {
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, OnCard());
  // The cards end before x = 171 and y = 196, so (400, 400) is bare table.
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, View.mapFromScene(QPointF(400, 400)));
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(LowerEvents, 0);
}

TEST_F(GraphicsSpriteMouse, RightPressRaisesOnlyOnRightButtonPress) {
  QTest::mousePress(Viewport(), Qt::RightButton, {}, OnCard());
  EXPECT_EQ(RightPresses, 1);
  // The right button acts on the press, so its release must not add a second event.
  QTest::mouseRelease(Viewport(), Qt::RightButton, {}, OnCard());
  EXPECT_EQ(RightPresses, 1);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(LowerEvents, 0);
}

}  // namespace
}  // namespace landlord
