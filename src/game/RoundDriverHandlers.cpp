// SPDX-License-Identifier: GPL-3.0-or-later
// The round driver's handlers: the bidding, the landlord's kept cards, the human's play button, the
// seats' play events and the reveal keys.
#include "game/RoundDriver.h"

#include "rules/ArrayList.h"

namespace landlord {

// The bid buttons go at the first answer, so a second click answers nothing.
void TRoundDriver::Button6Click() {
  if (!Button6.Visible || !Button6.Enabled) return;
  SetBidButtons(false);
  Answer(THumanAnswer::Take);
}

void TRoundDriver::Button7Click() {
  if (!Button7.Visible || !Button7.Enabled) return;
  SetBidButtons(false);
  Answer(THumanAnswer::Decline);
}

// The stronger computer hand with the kept cards takes the role; seat 2 on equal ratings.
Task<> TRoundDriver::ComputersBid() {
  SetBidButtons(false);
  const int ratingA = KeptCardRating(1);
  const int ratingB = KeptCardRating(2);
  co_await SetLandPower(ratingA > ratingB ? 1 : 2);
}

// A hand is rated once even when a screen asks for the same rating before the computers bid: the
// search over a whole hand is the dearest thing in a round.
int TRoundDriver::KeptCardRating(int seat) {
  TCardArray hand;
  hand.Assign(GameTable.Hand(seat).CardArray());
  for (int i = 1; i <= kKeptCardCount; ++i) {
    const TMulCard& kept = GameTable.Kept(i);
    if (kept.Count() > 0) hand.Add(kept.GetCard(1)->Value(), 1);
  }
  TRatedHand& rated = RatedHands[seat];
  if (!rated.Valid || !rated.Hand.SameCards(hand)) {
    rated.Hand.Assign(hand);
    rated.Rating = RateHand(GameTable.Hand(seat), hand);
    rated.Valid = true;
  }
  return rated.Rating;
}

// The rating of the best decomposition of a whole hand (the fewer plays, the higher). The lots are
// ranked into the seat's own Lots, as its lead would rank them: the seat that becomes the landlord
// leads with exactly these cards and takes them from there instead of searching them again.
int TRoundDriver::RateHand(TMulCard&, const TCardArray& hand) {
  return LotMaker.BestRating(hand);
}

void TRoundDriver::RankLead(TMulCard& seat, const TCardArray& hand) {
  RatedLots = &seat.Lots;
  RatedLots->Clear();
  RatedLots->Mode = 1;
  LotMaker.Decompose(hand);
  seat.RankedHand.Assign(hand);
  LotMaker.Reset();
  RatedLots = nullptr;
}

void TRoundDriver::MakeOneLot(TCardLot& sender, const TLotPath& path, int) {
  if (RatedLots != nullptr) RatedLots->Collect(sender, path);
}

// The kept cards are shown one by one, then go to the landlord, who leads the first trick.
Task<> TRoundDriver::SetLandPower(int seat) {
  const bool shown = co_await ShowKeptCards();
  if (!shown) co_return;
  TMulCard& landlord = GameTable.Hand(seat);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    if (GameTable.Kept(i).Count() > 0) co_await landlord.AddCard(*GameTable.Kept(i).GetCard(1));
  }
  RankLead(landlord, landlord.CardArray());
  for (int s = 1; s <= kSeatCount; ++s) {
    GameTable.Hand(s).Overlord = s == seat;
    RoundScreen.ShowLandlordBadge(s, s == seat);
  }
  if (seat == kHumanSeat) co_await landlord.Arrange();
  LandDecided = true;
  LandSeat = seat;
  TableOwner = seat;
  RoundScreen.LandlordChosen(*this, seat, Asked);
}

// Turns each kept card face up with a pause after it, then pauses once more. False when the game was
// given up meanwhile: the remaining pauses are skipped and nobody becomes landlord.
Task<bool> TRoundDriver::ShowKeptCards() {
  for (int i = 1; i <= kKeptCardCount; ++i) {
    if (Abandon) co_return false;
    GameTable.Kept(i).TurnOver();
    co_await PauseFor(TPause::KeptCard);
  }
  if (Abandon) co_return false;
  co_await PauseFor(TPause::Landlord);
  co_return !Abandon;
}

Task<> TRoundDriver::PauseFor(TPause pause) {
  struct TPauseWait {
    TRoundScreen& Screen;
    TPause Kind;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> game) { return Screen.Pause(Kind, game); }
    void await_resume() const noexcept {}
  };
  co_await TPauseWait{RoundScreen, pause};
}

// The play button plays a selection that beats the table, or passes with nothing selected when the
// table holds another seat's play. The hand stops taking clicks and the button is disabled before
// the cards leave, so that input handled during the cards' slides cannot make a second play.
void TRoundDriver::Button1Click() {
  if (!Button1.Visible || !Button1.Enabled || !HumanTurn || Answered != THumanAnswer::None) return;
  RoundScreen.ShowPassBadge(1, false);
  RoundScreen.ShowPassBadge(2, false);
  TMulCard& human = GameTable.Hand(kHumanSeat);
  if (!human.SelArray().PatternCode().Empty()) {
    TablePlay.AllowBomb = true;
    if (TablePlay.Compare(human.SelArray()) != kOtherBeats) return;
    SetButton1(true, false, Button1.Caption);
    human.RunStatus = rsDormancy;
    HumanTurn = false;
    Answer(THumanAnswer::PlaySelection);
  } else if (TablePlay.Total() > 0 && human.SelCount() == 0) {
    HumanTurn = false;
    Answer(THumanAnswer::Pass);
  }
}

void TRoundDriver::MoveForHuman(const TTurnChoice& choice) {
  if (!HumanTurn || Answered != THumanAnswer::None) return;
  HumanTurn = false;
  HumanChoice = choice;
  Answer(THumanAnswer::Choice);
}

void TRoundDriver::MulCard3CanOut(TMulCard&, const TCardArray& cards) {
  if (!HumanTurn) return;
  TablePlay.AllowBomb = true;
  const bool beats = !cards.PatternCode().Empty() && TablePlay.Compare(cards) == kOtherBeats;
  SetButton1(true, beats, kPlayCaption);
}

void TRoundDriver::MulCard3CanPass(TMulCard& sender) {
  if (!HumanTurn) return;
  if (sender.SerialNo == TableOwner) {
    SetButton1(true, false, kPlayCaption);
  } else {
    SetButton1(true, true, kPassCaption);
  }
}

void TRoundDriver::MulCard3StartPopCard(TMulCard& sender, const TCardArray& cards) {
  TableOwner = sender.SerialNo;
  if (!sender.Overlord) OnlyLandPlayed = false;
  const TPatternCode code = cards.PatternCode();
  if (code == kBombCode || code == kRocketCode) {
    Multiple *= 2;
    ++BombCount;
  }
  RoundScreen.PlayStarted(*this, sender.SerialNo, cards);
}

Task<> TRoundDriver::MulCard3DeleteCard(TMulCard& sender, TCard& card) {
  co_await GameTable.Show(sender.Tag).PlaceCard(card);
  NewPlay.AddCard(card.Value());
  GameTable.FullCard1.CardPlayed(card.Value());
}

void TRoundDriver::MulCard1Pass(TMulCard&) {
  RoundScreen.ShowPassBadge(1, true);
}

void TRoundDriver::MulCard2Pass(TMulCard&) {
  RoundScreen.ShowPassBadge(2, true);
}

void TRoundDriver::SetRevealKeys(std::string first, std::string second) {
  RevealKeyA = std::move(first);
  RevealKeyB = std::move(second);
  KeyBuffer.clear();
}

// A key that breaks both sequences empties the buffer and does not start a new one.
void TRoundDriver::FormKeyPress(char key) {
  KeyBuffer += key;
  const bool prefixA = !RevealKeyA.empty() && RevealKeyA.starts_with(KeyBuffer);
  const bool prefixB = !RevealKeyB.empty() && RevealKeyB.starts_with(KeyBuffer);
  if (!prefixA && !prefixB) {
    KeyBuffer.clear();
  } else if (KeyBuffer == RevealKeyA) {
    KeyBuffer.clear();
    Reveal(1);
  } else if (KeyBuffer == RevealKeyB) {
    KeyBuffer.clear();
    Reveal(2);
  }
}

void TRoundDriver::Reveal(int seat) {
  TMulCard& hand = GameTable.Hand(seat);
  hand.SortCards();
  hand.SetShowDeck(!hand.ShowDeck());
}

}  // namespace landlord
