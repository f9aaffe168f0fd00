// SPDX-License-Identifier: GPL-3.0-or-later
// The dealt table of the contact sheet: the real table components, dealt and played on as a round
// does, painted by the table view.
#include <QPainter>

#include "game/CardTable.h"
#include "graphics/ContactSheet.h"
#include "graphics/DeckDisplay.h"
#include "graphics/TableView.h"
#include "rules/Random.h"

namespace landlord {
namespace {

// A fixed deal, so that successive sheets can be compared.
constexpr std::uint32_t kSheetSeed = 20240611;
constexpr int kDealtToSeats = 51;
// How many cards each seat has put on its table display.
constexpr int kPlayed[] = {2, 3, 5};

void Deal(CardTable& table) {
  Deck& deck = table.deck;
  RandomSource().SetSeed(kSheetSeed);
  table.Hand(1).SetFaceDown(true);
  table.Hand(2).SetFaceDown(true);
  deck.SetVisible(true);
  deck.Shuffle();
  for (int i = 0; i < kDealtToSeats; ++i)
    RunNow(table.Hand(i % kSeatCount + 1).AddCard(*deck.NextCard()));
  for (int k = 1; k <= kSeatCount; ++k)
    RunNow(table.Kept(k).AddCard(*deck.NextCard()));
  deck.SetVisible(false);
  RunNow(table.Hand(kHumanSeat).Arrange());
}

// Moves the first cards of each hand onto its display, as a play does.
void PlayOnEachDisplay(CardTable& table) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    CardArea& hand = table.Hand(seat);
    for (int n = 0; n < kPlayed[seat - 1]; ++n) {
      Card& card = *hand.GetCard(1);
      hand.RemoveCard(1);
      RunNow(table.Show(seat).PlaceCard(card));
    }
    hand.Relayout();
  }
}

void OpenHands(CardTable& table) {
  table.Hand(1).SetFaceDown(false);
  table.Hand(2).SetFaceDown(false);
  for (int k = 1; k <= kSeatCount; ++k)
    table.Kept(k).TurnOver();
}

}  // namespace

QImage RenderDealtTable(qreal devicePixelRatio, bool openHands) {
  TableView view;
  view.Stage().SetHurry([] { return true; });
  CardTable table;
  DeckDisplay deck(table.deck, view.Stage());
  deck.CreateCards();
  Deal(table);
  PlayOnEachDisplay(table);
  if (openHands) OpenHands(table);
  const QSize size(TableView::kTableWidth, TableView::kTableHeight);
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  view.RenderTable(painter);
  painter.end();
  deck.FreeCards();
  return image;
}

}  // namespace landlord
