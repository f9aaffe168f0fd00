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

class GraphicsSprite : public ::testing::Test {
 protected:
  QGraphicsScene Scene{0, 0, 576, 442};
  TQtCardStage Stage{Scene};
  TCard Card{&Stage};

  TCardSprite& Sprite() { return Stage.Sprite(Card); }
  QImage Picture(const char* name) { return TPictureCache::Instance().Picture(name, 1); }
};

TEST_F(GraphicsSprite, BackComesFromTheFirstSourceThatApplies) {
  QTemporaryDir folder;
  const QString existing = folder.filePath("back.png");
  ASSERT_TRUE(Solid(Qt::cyan).save(existing));
  const QString missing = folder.filePath("missing.png");
  const QImage bitmap = Solid(Qt::magenta);
  struct TCase {
    bool Bitmap;
    QString File;
    QImage Expected;
  };
  const TCase cases[] = {
      {true, existing, bitmap},          {true, "", bitmap},           {false, existing, Solid(Qt::cyan)},
      {false, missing, Picture("BACK")}, {false, "", Picture("BACK")},
  };
  for (const TCase& c : cases) {
    Sprite().SetBackBitmap(c.Bitmap ? bitmap : QImage());
    Sprite().SetBackFilename(c.File);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), c.Expected)) << c.Bitmap << " " << c.File.toStdString();
  }
}

TEST_F(GraphicsSprite, FaceShowsTheCardsIdentity) {
  struct TCase {
    int Value, Suit;
    const char* Name;
  };
  for (const TCase& c : {TCase{14, 1, "P1"}, TCase{15, 1, "Q1"}, TCase{1, 2, "C2"}, TCase{13, 4, "O4"}}) {
    Card.SetCard(c.Value, c.Suit);
    Card.SetShowDeck(false);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), Picture(c.Name))) << c.Name;
    Card.SetShowDeck(true);
    EXPECT_TRUE(SameImage(Sprite().CurrentPicture(1), Picture("BACK"))) << c.Name;
  }
  Card.SetShowDeck(false);
  EXPECT_EQ(Sprite().CurrentPicture(2).size(), QSize(142, 192));
}

TEST_F(GraphicsSprite, DrawsNothingWhileInvisibleOrNotUpdating) {
  struct TCase {
    bool Visible, UpdateFlag, Draws;
  };
  for (const TCase& c : {TCase{true, true, true}, TCase{false, true, false}, TCase{true, false, false}}) {
    Card.SetVisible(c.Visible);
    Sprite().SetUpdateFlag(c.UpdateFlag);
    QImage canvas = Solid(Qt::transparent);
    QPainter painter(&canvas);
    Sprite().paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(HasInk(canvas), c.Draws) << c.Visible << c.UpdateFlag;
  }
}

TEST_F(GraphicsSprite, FollowsTheModelsPlaceVisibilityOrderAndHint) {
  TCard other(&Stage);
  Card.MoveTo(115, 336);
  Card.SetVisible(true);
  EXPECT_EQ(Sprite().pos(), QPointF(115, 336));
  EXPECT_TRUE(Sprite().isVisible());
  EXPECT_EQ(Sprite().boundingRect(), QRectF(0, 0, 71, 96));
  Card.BringToFront();
  other.BringToFront();
  EXPECT_LT(Sprite().zValue(), Stage.Sprite(other).zValue());
  Card.BringToFront();
  EXPECT_GT(Sprite().zValue(), Stage.Sprite(other).zValue());
  Card.SetHint("下家出牌", true);
  EXPECT_EQ(Sprite().toolTip(), QStringLiteral("下家出牌"));
  Card.SetHint("下家出牌", false);
  EXPECT_TRUE(Sprite().toolTip().isEmpty());
  Card.SetVisible(false);
  EXPECT_FALSE(Sprite().isVisible());
  Stage.ForgetCard(other);
}

// Two cards stacked at the same place on a view, the upper one in front.
class GraphicsSpriteMouse : public GraphicsSprite {
 protected:
  void SetUp() override {
    for (TCard* card : {&Lower, &Card}) {
      card->MoveTo(100, 100);
      card->SetVisible(true);
      card->BringToFront();
    }
    Card.OnClick = [this](TCard& sender) { Clicks += &sender == &Card ? 1 : 100; };
    Card.OnRightButtonPress = [this](TCard& sender) { RightPresses += &sender == &Card ? 1 : 100; };
    Lower.OnClick = [this](TCard&) { ++LowerEvents; };
    Lower.OnRightButtonPress = [this](TCard&) { ++LowerEvents; };
    View.setFixedSize(576, 442);
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
  }
  void TearDown() override { Stage.ForgetCard(Lower); }

  QWidget* Viewport() { return View.viewport(); }
  QPoint OnCard() { return View.mapFromScene(QPointF(130, 140)); }

  TCard Lower{&Stage};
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
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, View.mapFromScene(QPointF(400, 400)));
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(LowerEvents, 0);
}

TEST_F(GraphicsSpriteMouse, RightPressRaisesOnlyOnRightButtonPress) {
  QTest::mousePress(Viewport(), Qt::RightButton, {}, OnCard());
  EXPECT_EQ(RightPresses, 1);
  QTest::mouseRelease(Viewport(), Qt::RightButton, {}, OnCard());
  EXPECT_EQ(RightPresses, 1);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(LowerEvents, 0);
}

}  // namespace
}  // namespace landlord
