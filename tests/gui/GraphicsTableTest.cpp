// SPDX-License-Identifier: GPL-3.0-or-later
// A dealt table on screen: the cards stand where the seats put them, overlap as they should, take
// clicks through the view and carry their display's hint.
#include <gtest/gtest.h>

#include <QTest>

#include "game/CardTable.h"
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
    Table.Hand(1).SetFaceDown(true);
    Table.Hand(2).SetFaceDown(true);
    Table.deck.Shuffle();
    for (int i = 0; i < 51; ++i)
      RunNow(Table.Hand(i % kSeatCount + 1).AddCard(*Table.deck.NextCard()));
    for (int k = 1; k <= kSeatCount; ++k)
      RunNow(Table.Kept(k).AddCard(*Table.deck.NextCard()));
    RunNow(Table.Hand(kHumanSeat).Arrange());
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
  }
  void TearDown() override { Display.FreeCards(); }

  CardSprite& SpriteOf(CardArea& component, int slot) {
    return View.Stage().Sprite(*component.GetCard(slot));
  }
  QPoint PosOf(CardArea& component, int slot) { return SpriteOf(component, slot).pos().toPoint(); }
  void Click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(View.viewport(), button, {}, at); }

  TableView View;
  CardTable Table;
  DeckDisplay Display{Table.deck, View.Stage()};
};

TEST_F(GraphicsTable, DealtCardsStandWhereTheSeatsPutThem) {
  CardArea& human = Table.Hand(kHumanSeat);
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
  Table.Hand(1).SetFaceDown(false);
  EXPECT_EQ(PosOf(Table.Hand(1), 5), QPoint(485, 90));
}

// A click lands on the card that shows at that pixel: in a row the card to the right covers its
// left neighbour, so only a strip of each shows.
TEST_F(GraphicsTable, ClicksOnTheScreenReachTheSeat) {
  CardArea& human = Table.Hand(kHumanSeat);
  human.Mode = TurnMode::Human;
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
    CardArea& hand = Table.Hand(seat);
    Card& card = *hand.GetCard(1);
    EXPECT_TRUE(View.Stage().Sprite(card).toolTip().isEmpty());
    hand.RemoveCard(1);
    RunNow(Table.Show(seat).PlaceCard(card));
    EXPECT_EQ(View.Stage().Sprite(card).toolTip(), QString::fromUtf8(hints[seat - 1])) << seat;
  }
}

}  // namespace
}  // namespace landlord
