// SPDX-License-Identifier: GPL-3.0-or-later
// The readable table in the window: the setting is remembered and reaches the game, and through a
// whole round the Pass badges (the human's too) and the outline of the play to beat follow the
// trick, while no played card covers a hand or the play button.
#include <QAction>

#include "WindowGameFixture.h"
#include "graphics/CardSprite.h"
#include "window/PlayAids.h"
#include "window/WindowZoom.h"

namespace landlord {
namespace {

using Aid = PlayAids::Aid;

class WindowReadableTableTest : public WindowGameTest {
 protected:
  ~WindowReadableTableTest() override {
    Aids().SetOn(Aid::Table, false);
    Window.windowZoom->SetPercent(100);
  }
  PlayAids& Aids() { return *Window.playAids; }

  // A card's place on the window's client area.
  QRect ClientRect(const Card& card) {
    const QPoint onView = Window.tableView->mapFromScene(Window.Stage().FindSprite(card)->pos());
    return QRect(Window.tableView->viewport()->mapTo(Window.windowZoom->Client(), onView),
                 QSize(kCardWidth, kCardHeight));
  }
  // Played cards that cover a card of a hand or the play button.
  int Overlaps() {
    int overlaps = 0;
    for (int seat = 1; seat <= 3; ++seat) {
      const CardArea& display = Window.Table().Show(seat);
      for (int i = 1; i <= display.Count(); ++i) {
        const QRect played = ClientRect(*display.GetCard(i)).adjusted(1, 1, -1, -1);
        if (played.intersects(Window.playButton->geometry())) ++overlaps;
        for (int hand = 1; hand <= 3; ++hand)
          for (int j = 1; j <= Window.Table().Hand(hand).Count(); ++j)
            if (played.intersects(ClientRect(*Window.Table().Hand(hand).GetCard(j)))) ++overlaps;
      }
    }
    return overlaps;
  }
};

TEST_F(WindowReadableTableTest, TheSettingIsRememberedAndReachesTheGame) {
  EXPECT_FALSE(Driver().ReadableTable());
  const QPoint classic = Window.passBadges[1]->pos();
  Aids().aidActions[static_cast<int>(Aid::Table)]->trigger();
  EXPECT_TRUE(Driver().ReadableTable());
  EXPECT_NE(Window.passBadges[1]->pos(), classic) << "the badge stands in front of its seat";
  MainWindow again;
  EXPECT_TRUE(again.playAids->On(Aid::Table));
  EXPECT_TRUE(again.playAids->aidActions[static_cast<int>(Aid::Table)]->isChecked());
  EXPECT_TRUE(again.Driver().ReadableTable());
  Aids().SetOn(Aid::Table, false);
  EXPECT_FALSE(Driver().ReadableTable());
  EXPECT_EQ(Window.passBadges[1]->pos(), classic);
}

// A computer landlord; the human leads the lowest card when leading and passes otherwise, so every
// seat passes in the round. Zoomed, the table and the widgets over it keep their table coordinates.
class ReadableRoundTest : public WindowReadableTableTest, public testing::WithParamInterface<int> {};

TEST_P(ReadableRoundTest, BadgesAndTheMarkFollowTheRound) {
  Window.windowZoom->SetPercent(GetParam());
  Aids().SetOn(Aid::Table, true);
  Seed(kNotAskedSeed);
  std::array<int, 4> badgesSeen{};
  int marked = 0;
  int misplaced = 0;
  int overlaps = 0;
  bool markedAtScoreTable = true;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::TurnStarting) {
      const RoundState& round = Driver().Round();
      for (int seat = 1; seat <= 3; ++seat)
        badgesSeen[seat] += Window.passBadges[seat]->isVisible() ? 1 : 0;
      const bool toBeat = round.TablePlay.Total() > 0;
      // The outline stands around the play to beat: its owner's display, first card to last.
      if (toBeat != Aids().toBeatMark->isVisible()) ++misplaced;
      if (toBeat) {
        const CardArea& display = Window.Table().Show(round.TableOwner);
        const QRect cards =
            ClientRect(*display.GetCard(1)).united(ClientRect(*display.GetCard(display.Count())));
        if (Aids().toBeatMark->geometry() != cards || !Aids().toBeatTag->isVisible()) ++misplaced;
        ++marked;
      }
      overlaps += Overlaps();
    }
    if (moment == ScreenMoment::HumanTurn) Later([this] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) {
      markedAtScoreTable = Aids().toBeatMark->isVisible();
      Later([this] { Window.Exit(); });
    }
  };
  PlayGame();
  EXPECT_GT(marked, 0);
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(overlaps, 0);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_GT(badgesSeen[seat], 0) << "seat " << seat;
  EXPECT_FALSE(markedAtScoreTable);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ReadableRoundTest, testing::Values(100, 200));

}  // namespace
}  // namespace landlord
