// SPDX-License-Identifier: GPL-3.0-or-later
// CardArea: the cards of one place at the table, and what happens to them.
//
// Nine of them sit at the table: the three hands (seats 1 and 2 the computers at the right and at the
// left, seat 3 the human at the bottom), the three table displays of each seat's last play and the
// three kept-card areas. A component references card objects that the deck owns; it lays them out,
// lets the human select them, plays and passes, and reports every step through its events to the
// round driver. It never paints: a card's stage shows what the component did to it.
//
// Every operation that moves a card in steps is a Task: it suspends at each step while the stage
// shows it, and the window runs other handlers meanwhile. A stage's step may clear the component (a
// test does); Clear counts itself, and every operation that animates stops when it finds the count
// changed after a step, so it never works on cards that are no longer held. A table display lists
// exactly the seat's latest play.
//
// The computer player only decides: AutoPlay returns the turn's choice, and Perform carries it out
// through the same events as the human's play.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "rules/Card.h"
#include "rules/CardTally.h"
#include "rules/Deck.h"
#include "rules/HandSplitter.h"
#include "rules/RankedLots.h"
#include "rules/Task.h"
#include "seats/TurnChoice.h"

namespace landlord {

// Who moves a hand: nobody (not its turn), the human through clicks, or the computer player.
enum class TurnMode : std::uint8_t { Idle, Human, Computer };
// A hand's cards gathered into one pile (while the hand is sorted), or spread out.
enum class Arrangement : std::uint8_t { Gathered, Spread };
enum class Orientation : std::uint8_t { Horizontal, Vertical };
// The side a selected card pops out to.
enum class PopSide : std::uint8_t { Up, Down, Left, Right };
// Where a row of cards stands within a span of the table: against its left end, in its middle, or
// against its right end.
enum class RowAlign : std::uint8_t { Start, Centre, End };

class CardArea;
using StartPopCardEvent = std::function<void(CardArea& sender)>;
// A card has left the hand; the owner moves it on (the table display slides it in).
using DeleteCardEvent = std::function<Task<>(CardArea& sender, Card& card)>;
using SelectCardEvent = std::function<void(CardArea& sender, bool popCardOk)>;
using RecordRunningEvent = std::function<void(CardArea& sender, const CardTally& cardArry)>;

class CardArea {
 public:
  static constexpr int kMaxCards = 54;
  static constexpr int kXStep = 15;
  static constexpr int kFaceUpYStep = 16;
  static constexpr int kFaceDownYStep = 12;
  static constexpr int kPopOffset = 10;

  CardArea();
  CardArea(const CardArea&) = delete;
  CardArea& operator=(const CardArea&) = delete;

  // Holding cards.
  void Clear();
  // The card's slot; 0 when the component is full or was cleared while the card flew in.
  Task<int> AddCard(Card& card);
  void RemoveCard(int index);
  Card* GetCard(int index) const { return Cards[index]; }  // 1..Count
  int Count() const { return CardCount; }
  bool Popped(int index) const { return PoppedFlags[index] != 0; }
  int SelCount() const { return Selected; }
  const CardTally& CardArray() const { return Hand; }
  const CardTally& SelArray() const { return Selection; }

  // The human's selection.
  void ClearSelection();
  void SortCards();
  void CardClick(Card& sender);
  void CardRightClick(Card& sender);

  // Plays and passes.
  Task<> PopCards();
  Task<> PlayCards(const CardTally& play);
  Task<> PlayValue(int value, int n);
  Task<> PlayLowest(int n);
  void DoPass();
  // Table displays: the card takes slot PlaceIndex; at PlaceIndex 1 the earlier play leaves the table.
  Task<> PlaceCard(Card& card);
  // A display's play leaves the table at once (hidden where it lies, listed no more).
  void TakeDown();
  // The number of cards of the play about to be placed, so that a row kept within a span stands at
  // its final place from the first card on; Clear and TakeDown forget it.
  void ExpectCards(int count) { Expected = count; }
  int ExpectedCards() const { return Expected; }
  // One computer turn's choice (none unless Mode is TurnMode::Computer), and carrying a choice out.
  TurnChoice AutoPlay(const CardTally& tablePlay);
  Task<> Perform(const TurnChoice& choice);

  // Layout.
  void CardPos(int index, int& x, int& y) const;
  void Relayout();
  void TurnOver() { SetFaceDown(!FaceDown()); }
  Task<> Gather();
  Task<> Spread();
  Task<> Arrange();

  // Where and how the cards lie.
  int OriginLeft() const { return Left; }
  void SetOriginLeft(int left);
  int OriginTop() const { return Top; }
  void SetOriginTop(int top);
  Orientation Direction() const { return Dir; }
  void SetDirection(Orientation direction);
  PopSide PopDirection() const { return Pop; }
  void SetPopDirection(PopSide popDirection);
  bool FaceDown() const { return Back; }
  void SetFaceDown(bool faceDown);
  Arrangement DisplayStatus() const { return Display; }
  // A row kept within Width pixels from OriginLeft, aligned there, its cards closer than XStep when
  // they would not fit otherwise; slot 1 stands at the row's left end. Width 0 (the default): the
  // row grows rightwards from OriginLeft, slot i at OriginLeft + i × XStep.
  void SetRowSpan(int width, RowAlign align);
  int RowSpan() const { return SpanWidth; }
  int XStep() const { return kXStep; }
  int YStep() const { return Back ? kFaceDownYStep : kFaceUpYStep; }

  int tableOwner = 0;
  std::string Hint;
  TurnMode Mode = TurnMode::Idle;
  Deck* deck = nullptr;
  CardArea* previousSeat = nullptr;
  CardArea* nextSeat = nullptr;
  bool isLandlord = false;
  bool sharesCards = false;
  int seat = 0;
  int Tag = 0;
  int PlaceIndex = 1;

  StartPopCardEvent OnPass;
  DeleteCardEvent OnDeleteCard;
  SelectCardEvent OnSelectCard;
  RecordRunningEvent OnStartPopCard;
  StartPopCardEvent OnCanPass;
  RecordRunningEvent OnCanOut;

  // The computer player's scratch searches.
  RankedLots Lots;
  HandSplitter LotMaker;
  RankedLots SpareLots;
  HandSplitter SpareLotMaker;
  // The cards whose lots Lots already hold, ranked as a lead ranks them, and that no decision has read
  // since (the bidding rates the hand the landlord leads with); empty otherwise. A lead with exactly
  // these cards takes the lots as they are; every decision empties it.
  CardTally RankedHand;

 private:
  Card* FindSelected(int k) const;
  bool Selectable(const Card& card) const;
  void BindClicks(Card& card);
  void TakeDownPlay();
  int SpanX(int index) const;
  void CheckInvariants() const;

  std::array<Card*, kMaxCards + 1> Cards{};  // 1-based
  std::array<int, kMaxCards + 1> PoppedFlags{};
  int CardCount = 0;
  int Selected = 0;
  unsigned Clears = 0;  // how often Clear has run; an animation stops when it changes under it
  int Left = 10;
  int Top = 10;
  Orientation Dir = Orientation::Horizontal;
  PopSide Pop = PopSide::Up;
  Arrangement Display = Arrangement::Spread;
  int SpanWidth = 0;
  RowAlign Align = RowAlign::Start;
  int Expected = 0;
  bool Back = false;
  CardTally Hand;
  CardTally Selection;
};

}  // namespace landlord
