// SPDX-License-Identifier: GPL-3.0-or-later
// The deck on screen: the backs of its cards, the pile, the card that travels face up, the pace of a
// deal, and freeing the sprites.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include "game/CardTable.h"
#include "graphics/DeckDisplay.h"
#include "graphics/PictureCache.h"
#include "gui/GraphicsTestImages.h"
#include "rules/Random.h"

namespace landlord {
namespace {

using test::SameImage;
using test::Solid;

// Drives a deck and its display on a real graphics scene and checks the sprites that result: their
// pictures, places, visibility and number. Changes are made on the deck or its cards, and the
// display and stage carry them over to the sprites that the tests read back. CreateCards has to
// run before a card's sprite is looked up, and FreeCards before the deck and stage go away. The
// deal test builds its own table and counts slide steps instead of measuring time.
class GraphicsDeck : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage.SetHurry([] { return true; });
    // The file is cyan and the bitmap magenta, so a picture tells which of the two backs was used.
    ASSERT_TRUE(Solid(Qt::cyan).save(BackFile));
  }
  // Runs before the members are destroyed, and also after tests that created no cards or freed
  // them already, so FreeCards must bear both.
  void TearDown() override { Display.FreeCards(); }

  QImage ShownBy(Card& card) { return Stage.Sprite(card).CurrentPicture(1); }
  // Passes the same 1 as ShownBy, so that expected and shown pictures compare like for like.
  QImage Picture(const std::string& name) {
    return PictureCache::Instance().Picture(QString::fromStdString(name), 1);
  }

  // Declaration order matters from here on: BackFile needs Folder, Stage needs Scene, and Display
  // needs both TableDeck and Stage.
  QTemporaryDir Folder;
  const QString BackFile = Folder.filePath("back.png");
  const QImage BackBitmap = Solid(Qt::magenta);
  QGraphicsScene Scene{0, 0, 576, 442};
  QtCardStage Stage{Scene};
  Deck TableDeck;
  DeckDisplay Display{TableDeck, Stage};
};

TEST_F(GraphicsDeck, BackBitmapWinsOverTheFileOnEveryCard) {
  Display.SetBackFilename(BackFile);
  Display.SetBackBitmap(BackBitmap);
  Display.CreateCards();
  EXPECT_EQ(Stage.SpriteCount(), 55);
  EXPECT_TRUE(SameImage(ShownBy(*TableDeck.PileCard()), BackBitmap));
  for (int slot = 1; slot <= kDeckSize; ++slot)
    EXPECT_TRUE(SameImage(ShownBy(*TableDeck.Cards(slot)), BackBitmap));
}

// A back given once the cards exist reaches the 54 slot cards; the pile keeps its own.
TEST_F(GraphicsDeck, LaterBackReachesTheSlotCardsButNotThePile) {
  for (const bool bitmap : {false, true}) {
    // A fresh deck for each kind of back, so the second pass does not start with the back set in
    // the first.
    Deck deck;
    DeckDisplay display(deck, Stage);
    display.CreateCards();
    if (bitmap) {
      display.SetBackBitmap(BackBitmap);
    } else {
      display.SetBackFilename(BackFile);
    }
    const QImage expected = bitmap ? BackBitmap : Solid(Qt::cyan);
    EXPECT_TRUE(SameImage(ShownBy(*deck.PileCard()), Picture("BACK"))) << bitmap;
    for (int slot = 1; slot <= kDeckSize; ++slot) {
      EXPECT_TRUE(SameImage(ShownBy(*deck.Cards(slot)), expected)) << bitmap << " slot " << slot;
    }
    // TearDown frees only the fixture's display, so this one must drop its sprites from the shared
    // stage before it goes out of scope.
    display.FreeCards();
  }
}

TEST_F(GraphicsDeck, PileFollowsTheDecksVisible) {
  // Set before the cards exist, so creating the pile has to take over the deck's current state;
  // the later calls test changes to an existing sprite.
  TableDeck.SetVisible(true);
  Display.CreateCards();
  EXPECT_TRUE(Stage.Sprite(*TableDeck.PileCard()).isVisible());
  TableDeck.SetVisible(false);
  EXPECT_FALSE(Stage.Sprite(*TableDeck.PileCard()).isVisible());
  TableDeck.SetVisible(true);
  EXPECT_TRUE(Stage.Sprite(*TableDeck.PileCard()).isVisible());
  for (int slot = 1; slot <= kDeckSize; ++slot)
    EXPECT_FALSE(Stage.Sprite(*TableDeck.Cards(slot)).isVisible());
  // The pile lies lowest, so a card leaving the deck is drawn over it.
  EXPECT_LT(Stage.Sprite(*TableDeck.PileCard()).zValue(), Stage.Sprite(*TableDeck.Cards(1)).zValue());
}

TEST_F(GraphicsDeck, SlotTwoTravelsFaceUpAndTheOthersShowTheirBacks) {
  Display.CreateCards();
  // The origin must be set before the shuffle, after which every slot's sprite is expected there,
  // still hidden.
  TableDeck.OriginLeft = 240;
  TableDeck.OriginTop = 130;
  TableDeck.Shuffle();
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    Card& card = *TableDeck.Cards(slot);
    const QImage expected = slot == 2 ? Picture(card.PictureName()) : Picture("BACK");
    EXPECT_TRUE(SameImage(ShownBy(card), expected)) << slot;
    EXPECT_EQ(Stage.Sprite(card).pos(), QPointF(240, 130));
    EXPECT_FALSE(Stage.Sprite(card).isVisible());
  }
}

TEST_F(GraphicsDeck, ReturnedCardLeavesTheTable) {
  Display.CreateCards();
  Card& card = *TableDeck.Cards(7);
  // Face, place and visibility are all changed first; otherwise the checks could pass even if
  // ReturnCard did nothing.
  card.SetFaceDown(false);
  card.MoveTo(300, 336);
  card.SetVisible(true);
  TableDeck.ReturnCard(card);
  EXPECT_FALSE(Stage.Sprite(card).isVisible());
  EXPECT_EQ(Stage.Sprite(card).pos(), QPointF(TableDeck.OriginLeft, TableDeck.OriginTop));
  EXPECT_TRUE(SameImage(ShownBy(card), Picture("BACK")));
}

TEST_F(GraphicsDeck, FreeCardsDropsEverySprite) {
  Display.CreateCards();
  EXPECT_EQ(Scene.items().size(), 55);
  Display.FreeCards();
  EXPECT_EQ(Stage.SpriteCount(), 0);
  EXPECT_TRUE(Scene.items().isEmpty());
}

// The pace of a deal as the table makes it: 54 slides from the deck and the human hand's sorting.
TEST(GraphicsDeal, ADealTakesAFewSecondsOfSlideSteps) {
  QGraphicsScene scene(0, 0, 576, 442);
  QtCardStage stage(scene);
  stage.SetHurry([] { return true; });
  int steps = 0;
  stage.OnStepShown = [&](const CardSprite&) { ++steps; };
  CardTable table;
  DeckDisplay display(table.deck, stage);
  display.CreateCards();
  // Seeding before the shuffle fixes the card order, and with it the number of steps the sorting
  // takes.
  RandomSource().SetSeed(1);
  table.Hand(1).SetFaceDown(true);
  table.Hand(2).SetFaceDown(true);
  table.deck.Shuffle();
  // Cards go round the seats 1, 2, 3, 1 and so on, 17 to each; the three kept cards bring the
  // slides to 54.
  for (int i = 0; i < 51; ++i)
    RunNow(table.Hand(i % kSeatCount + 1).AddCard(*table.deck.NextCard()));
  for (int k = 1; k <= kSeatCount; ++k)
    RunNow(table.Kept(k).AddCard(*table.deck.NextCard()));
  RunNow(table.Hand(kHumanSeat).Arrange());
  const auto deal = steps * QtCardStage::kSlideStepInterval;
  // Spread over 54 slides, the bounds allow roughly 37 to 130 ms a slide, sorting included. A
  // change to the step length or interval can break them.
  EXPECT_GE(deal, std::chrono::seconds(2)) << steps << " steps";
  EXPECT_LE(deal, std::chrono::seconds(7)) << steps << " steps";
  display.FreeCards();
}

}  // namespace
}  // namespace landlord
