// SPDX-License-Identifier: GPL-3.0-or-later
// TMulCard: the cards of one place at the table, and what happens to them.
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
#include "rules/CardArray.h"
#include "rules/CardLot.h"
#include "rules/FullCard.h"
#include "rules/LotList.h"
#include "rules/Task.h"
#include "seats/TurnChoice.h"

namespace landlord {

enum TRunStatus : std::uint8_t { rsDormancy, rsManual, rsAutoWorking };
enum TDisplayStatus : std::uint8_t { dsGather, dsNormal };
enum TDirection : std::uint8_t { dtHorizontal, dtVertical };
enum TPopDirection : std::uint8_t { pdUp, pdDown, pdLeft, pdRight };

class TMulCard;
using TStartPopCardEvent = std::function<void(TMulCard& sender)>;
// A card has left the hand; the owner moves it on (the table display slides it in).
using TDeleteCardEvent = std::function<Task<>(TMulCard& sender, TCard& card)>;
using TSelectCardEvent = std::function<void(TMulCard& sender, bool popCardOk)>;
using TRecordRunningEvent = std::function<void(TMulCard& sender, const TCardArray& cardArry)>;

class TMulCard {
 public:
  static constexpr int kMaxCards = 54;
  static constexpr int kXStep = 15;
  static constexpr int kFaceUpYStep = 16;
  static constexpr int kFaceDownYStep = 12;
  static constexpr int kPopOffset = 10;

  TMulCard();
  TMulCard(const TMulCard&) = delete;
  TMulCard& operator=(const TMulCard&) = delete;

  // Holding cards.
  void Clear();
  // The card's slot; 0 when the component is full or was cleared while the card flew in.
  Task<int> AddCard(TCard& card);
  void RemoveCard(int index);
  TCard* GetCard(int index) const { return Cards[index]; }  // 1..Count
  int Count() const { return CardCount; }
  bool Popped(int index) const { return PoppedFlags[index] != 0; }
  int SelCount() const { return Selected; }
  const TCardArray& CardArray() const { return Hand; }
  const TCardArray& SelArray() const { return Selection; }

  // The human's selection.
  void ClearSelection();
  void SortCards();
  void CardClick(TCard& sender);
  void CardRightClick(TCard& sender);

  // Plays and passes.
  Task<> PopCards();
  Task<> PlayCards(const TCardArray& play);
  Task<> PlayValue(int value, int n);
  Task<> PlayLowest(int n);
  void DoPass();
  // Table displays: the card takes slot PlaceIndex; at PlaceIndex 1 the earlier play leaves the table.
  Task<> PlaceCard(TCard& card);
  // One computer turn's choice (none unless RunStatus is rsAutoWorking), and carrying a choice out.
  TTurnChoice AutoPlay(const TCardArray& tablePlay);
  Task<> Perform(const TTurnChoice& choice);

  // Layout.
  void CardPos(int index, int& x, int& y) const;
  void Relayout();
  void TurnOver() { SetShowDeck(!ShowDeck()); }
  Task<> Gather();
  Task<> Spread();
  Task<> Arrange();

  // Published properties.
  int TLeft() const { return Left; }
  void SetTLeft(int left);
  int TTop() const { return Top; }
  void SetTTop(int top);
  TDirection Direction() const { return Dir; }
  void SetDirection(TDirection direction);
  TPopDirection PopDirection() const { return Pop; }
  void SetPopDirection(TPopDirection popDirection);
  bool ShowDeck() const { return Back; }
  void SetShowDeck(bool showDeck);
  TDisplayStatus DisplayStatus() const { return Display; }
  int XStep() const { return kXStep; }
  int YStep() const { return Back ? kFaceDownYStep : kFaceUpYStep; }

  int CurSerialNo = 0;
  std::string Hint;
  TRunStatus RunStatus = rsDormancy;
  TFullCard* FullCard = nullptr;
  TMulCard* UpMulCard = nullptr;
  TMulCard* DownMulCard = nullptr;
  bool Overlord = false;
  bool TS = false;
  int SerialNo = 0;
  int Tag = 0;
  int PlaceIndex = 1;

  TStartPopCardEvent OnPass;
  TDeleteCardEvent OnDeleteCard;
  TSelectCardEvent OnSelectCard;
  TRecordRunningEvent OnStartPopCard;
  TStartPopCardEvent OnCanPass;
  TRecordRunningEvent OnCanOut;

  // The computer player's scratch searches.
  TCardLotList Lots;
  TCardLot LotMaker;
  TCardLotList SpareLots;
  TCardLot SpareLotMaker;
  // The cards whose lots Lots already hold, ranked as a lead ranks them, and that no decision has read
  // since (the bidding rates the hand the landlord leads with); empty otherwise. A lead with exactly
  // these cards takes the lots as they are; every decision empties it.
  TCardArray RankedHand;

 private:
  TCard* FindSelected(int k) const;
  bool Selectable(const TCard& card) const;
  void BindClicks(TCard& card);
  void TakeDownPlay();
  void CheckInvariants() const;

  std::array<TCard*, kMaxCards + 1> Cards{};  // 1-based
  std::array<int, kMaxCards + 1> PoppedFlags{};
  int CardCount = 0;
  int Selected = 0;
  unsigned Clears = 0;  // how often Clear has run; an animation stops when it changes under it
  int Left = 10;
  int Top = 10;
  TDirection Dir = dtHorizontal;
  TPopDirection Pop = pdUp;
  TDisplayStatus Display = dsNormal;
  bool Back = false;
  TCardArray Hand;
  TCardArray Selection;
};

}  // namespace landlord
