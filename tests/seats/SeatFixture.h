// SPDX-License-Identifier: GPL-3.0-or-later
// A deck, a stage that records what the cards show, and helpers that deal a hand written in the card
// notation, so that a seat test reads as the hand it plays with.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/Deck.h"
#include "rules/Notation.h"
#include "seats/CardArea.h"

namespace landlord::test {

using Point = std::pair<int, int>;

// Counts every change the cards report, records the positions a slide steps through, and at every pump
// the position of one watched card; a test may hook its own handler into steps and pumps, as the
// window runs other handlers there.
class RecordingStage final : public CardStage {
 public:
  void CardChanged(Card&) override { ++Changes; }
  bool SlideStep(Card& card, std::coroutine_handle<>) override {
    Steps.emplace_back(card.Left(), card.Top());
    if (OnSlideStep) OnSlideStep();
    return false;
  }
  void StepDone() override {
    ++Pumps;
    if (Watched != nullptr) PumpedAt.emplace_back(Watched->Left(), Watched->Top());
    if (OnPump) OnPump();
  }

  int Changes = 0;
  int Pumps = 0;
  std::vector<Point> Steps;
  const Card* Watched = nullptr;
  std::vector<Point> PumpedAt;
  std::function<void()> OnPump;
  std::function<void()> OnSlideStep;
};

class SeatTest : public ::testing::Test {
 protected:
  SeatTest() {
    deck.OriginLeft = 240;
    deck.OriginTop = 130;
    deck.CreateCards(&Stage);
  }

  // The deck card of one identity (the deck has not been shuffled, so slots hold their first cards).
  Card& DeckCard(int value, int suit) {
    const int slot = value >= kSmallJoker ? value - kSmallJoker + 53 : (value - 1) * 4 + suit;
    return *deck.Cards(slot);
  }

  // The next card of this value in suit order; after the fourth (or a joker's one) the first again, for
  // tests that clear a seat and deal anew.
  Card& Take(char c) {
    const int value = CharValue(c);
    EXPECT_NE(value, 0) << c;
    const int suit = Handed[value]++ % 4 + 1;
    return DeckCard(value, value >= kSmallJoker ? kSpades : suit);
  }

  // Adds the cards in the order written ("9353K5" keeps that order).
  void Deal(CardArea& seat, std::string_view cards) {
    for (char c : cards)
      RunNow(seat.AddCard(Take(c)));
  }

  // The values of slots 1..Count in the notation.
  static std::string Faces(const CardArea& seat) {
    std::string text;
    for (int i = 1; i <= seat.Count(); ++i)
      text += ValueChar(seat.GetCard(i)->Value());
    return text;
  }

  // '1' for a popped slot, '0' otherwise.
  static std::string PoppedSlots(const CardArea& seat) {
    std::string text;
    for (int i = 1; i <= seat.Count(); ++i)
      text += seat.Popped(i) ? '1' : '0';
    return text;
  }

  static CardTally Cards(std::string_view text) {
    CardTally cards;
    std::string error;
    EXPECT_TRUE(ParseCards(text, cards, error)) << error;
    return cards;
  }

  static Point Pos(const CardArea& seat, int index) {
    int x = 0;
    int y = 0;
    seat.CardPos(index, x, y);
    return {x, y};
  }

  static Point At(const Card& card) { return {card.Left(), card.Top()}; }

  // Binds every event of a seat to a log line: "select 1", "canout 345", "canpass", "start 5559",
  // "delete 5", "pass".
  void Record(CardArea& seat) {
    seat.OnSelectCard = [this](CardArea&, bool ok) { Log.push_back(ok ? "select 1" : "select 0"); };
    seat.OnCanOut = [this](CardArea&, const CardTally& cards) {
      Log.push_back("canout " + FormatCards(cards));
    };
    seat.OnCanPass = [this](CardArea&) { Log.push_back("canpass"); };
    seat.OnStartPopCard = [this](CardArea&, const CardTally& cards) {
      Log.push_back("start " + FormatCards(cards));
    };
    seat.OnDeleteCard = [this](CardArea&, Card& card) {
      Log.push_back(std::string("delete ") + ValueChar(card.Value()));
      Deleted.push_back(&card);
      return NoWait();
    };
    seat.OnPass = [this](CardArea&) { Log.push_back("pass"); };
  }

  RecordingStage Stage;
  Deck deck;
  std::array<int, kHighestValue + 1> Handed{};
  std::vector<std::string> Log;
  std::vector<Card*> Deleted;
};

}  // namespace landlord::test
