// SPDX-License-Identifier: GPL-3.0-or-later
// A dealt table on screen: the cards stand where the seats put them, overlap as they should, take
// clicks through the view and carry their display's hint.
#include <gtest/gtest.h>

#include <QTest>

#include "game/Table.h"
#include "graphics/DeckDisplay.h"
#include "graphics/TableView.h"
#include "rules/Random.h"

namespace landlord {
namespace {

class GraphicsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    View.Stage().SetHurry([] { return true; });
    Display.CreateCards();
    RandomSource().SetSeed(7);
    Table.Hand(1).SetShowDeck(true);
    Table.Hand(2).SetShowDeck(true);
    Table.FullCard1.Shuffle();
    for (int i = 0; i < 51; ++i)
      RunNow(Table.Hand(i % kSeatCount + 1).AddCard(*Table.FullCard1.NextCard()));
    for (int k = 1; k <= kSeatCount; ++k)
      RunNow(Table.Kept(k).AddCard(*Table.FullCard1.NextCard()));
    RunNow(Table.Hand(kHumanSeat).Arrange());
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
  }
  void TearDown() override { Display.FreeCards(); }

  TCardSprite& SpriteOf(TMulCard& component, int slot) {
    return View.Stage().Sprite(*component.GetCard(slot));
  }
  QPoint PosOf(TMulCard& component, int slot) { return SpriteOf(component, slot).pos().toPoint(); }
  void Click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(View.viewport(), button, {}, at); }

  TTableView View;
  TTable Table;
  TDeckDisplay Display{Table.FullCard1, View.Stage()};
};

TEST_F(GraphicsTable, DealtCardsStandWhereTheSeatsPutThem) {
  TMulCard& human = Table.Hand(kHumanSeat);
  ASSERT_EQ(human.Count(), 17);
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(PosOf(human, i), QPoint(100 + 15 * i, 336)) << i;
    EXPECT_EQ(PosOf(Table.Hand(1), i), QPoint(485, 10 + 12 * i)) << i;
    EXPECT_EQ(PosOf(Table.Hand(2), i), QPoint(25, 10 + 12 * i)) << i;
    EXPECT_TRUE(SpriteOf(human, i).isVisible());
    if (i > 1) {
      EXPECT_GT(SpriteOf(human, i).zValue(), SpriteOf(human, i - 1).zValue()) << i;
    }
  }
  const int keptLeft[] = {165, 255, 345};
  for (int k = 1; k <= kSeatCount; ++k)
    EXPECT_EQ(PosOf(Table.Kept(k), 1), QPoint(keptLeft[k - 1], 32));
  Table.Hand(1).SetShowDeck(false);
  EXPECT_EQ(PosOf(Table.Hand(1), 5), QPoint(485, 90));
}

// A click lands on the card that shows at that pixel: in a row the card to the right covers its
// left neighbour, so only a strip of each shows.
TEST_F(GraphicsTable, ClicksOnTheScreenReachTheSeat) {
  TMulCard& human = Table.Hand(kHumanSeat);
  human.RunStatus = rsManual;
  const QPoint stripOfSlot3(100 + 45 + 7, 380);
  Click(Qt::LeftButton, stripOfSlot3);
  EXPECT_EQ(human.SelCount(), 1);
  EXPECT_TRUE(human.Popped(3));
  EXPECT_EQ(PosOf(human, 3), QPoint(145, 326));
  Click(Qt::LeftButton, stripOfSlot3 + QPoint(15, 0));
  EXPECT_TRUE(human.Popped(4));
  Click(Qt::LeftButton, stripOfSlot3 + QPoint(0, -10));  // the popped card, 10 pixels higher
  Click(Qt::LeftButton, stripOfSlot3 + QPoint(15, -10));
  EXPECT_EQ(human.SelCount(), 0);
  EXPECT_EQ(PosOf(human, 3), QPoint(145, 336));
  Click(Qt::RightButton, QPoint(100 + 15 * 17 + 30, 380));
  EXPECT_GE(human.SelCount(), 1);
  EXPECT_TRUE(human.Popped(17));
}

TEST_F(GraphicsTable, PlayedCardsCarryTheirDisplaysHint) {
  const char* hints[] = {"下家出牌", "上家出牌", "自家出牌"};
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    TMulCard& hand = Table.Hand(seat);
    TCard& card = *hand.GetCard(1);
    EXPECT_TRUE(View.Stage().Sprite(card).toolTip().isEmpty());
    hand.RemoveCard(1);
    RunNow(Table.Show(seat).PlaceCard(card));
    EXPECT_EQ(View.Stage().Sprite(card).toolTip(), QString::fromUtf8(hints[seat - 1])) << seat;
  }
}

}  // namespace
}  // namespace landlord
