// SPDX-License-Identifier: GPL-3.0-or-later
// The round driver's handlers: the bidding, the landlord's kept cards, the human's play button, the
// seats' play events and the reveal keys.
#include "game/RoundDriver.h"

#include "rules/Lot.h"
#include "seats/ComputerPlayer.h"

namespace landlord {

// The bid buttons go at the first answer, so a second click answers nothing.
void RoundDriver::TakeLandlord() {
  if (!takeButton.Visible || !takeButton.Enabled) return;
  SetBidButtons(false);
  Answer(HumanAnswer::Take);
}

void RoundDriver::DeclineLandlord() {
  if (!declineButton.Visible || !declineButton.Enabled) return;
  SetBidButtons(false);
  Answer(HumanAnswer::Decline);
}

// The stronger computer hand with the kept cards takes the role; seat 2 on equal ratings.
Task<> RoundDriver::ComputersBid() {
  SetBidButtons(false);
  const int ratingA = KeptCardRating(1);
  const int ratingB = KeptCardRating(2);
  co_await MakeLandlord(ratingA > ratingB ? 1 : 2);
}

int RoundDriver::KeptCardRating(int seat) {
  CardTally hand;
  hand.Assign(GameTable.Hand(seat).CardArray());
  for (int i = 1; i <= kKeptCardCount; ++i) {
    const CardArea& kept = GameTable.Kept(i);
    if (kept.Count() > 0) hand.Add(kept.GetCard(1)->Value(), 1);
  }
  return RateHand(seat, hand);
}

// The rating of the best decomposition of a whole hand (the fewer plays, the higher). A seat's hand
// is rated once even when a screen asks for the same rating before the computers bid, and the new
// landlord's lead ranking asks again: the search over a whole hand is the dearest thing in a round.
int RoundDriver::RateHand(int seat, const CardTally& hand) {
  RatedHand& rated = RatedHands[seat];
  if (!rated.Valid || !rated.Hand.SameCards(hand)) {
    rated.Hand.Assign(hand);
    rated.Rating = LotMaker.BestRating(hand);
    rated.Valid = true;
  }
  return rated.Rating;
}

// The new landlord's lots, ranked into the seat's own Lots as the classic player's lead ranks them,
// and only as far as its first lead reads them: it leads with exactly these cards and takes them
// from there instead of searching them again. A seat with a player of its own searches for itself.
void RoundDriver::RankLead(int seat) {
  CardArea& area = GameTable.Hand(seat);
  area.RankedHand.Clear();
  if (SeatPlayers[seat] != nullptr && seat != kHumanSeat) return;
  const CardTally hand = area.CardArray();
  const int best = RateHand(seat, hand);
  RatedLots = &area.Lots;
  RatedLots->Clear();
  RatedLots->Mode = Ranking::Lead;
  LotMaker.Decompose(hand, ComputerPlayer::LeastWorthReadByFirstLead(best));
  area.RankedHand.Assign(hand);
  LotMaker.Reset();
  RatedLots = nullptr;
}

void RoundDriver::CollectLot(HandSplitter& sender, const LotPath& path, int) {
  if (RatedLots != nullptr) RatedLots->Collect(sender, path);
}

// The kept cards are shown one by one, then go to the landlord, who leads the first trick.
Task<> RoundDriver::MakeLandlord(int seat) {
  const bool shown = co_await ShowKeptCards();
  if (!shown) co_return;
  CardArea& landlord = GameTable.Hand(seat);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    if (GameTable.Kept(i).Count() > 0) co_await landlord.AddCard(*GameTable.Kept(i).GetCard(1));
  }
  RankLead(seat);
  for (int s = 1; s <= kSeatCount; ++s) {
    GameTable.Hand(s).isLandlord = s == seat;
    GameScreen.ShowLandlordBadge(s, s == seat);
  }
  if (seat == kHumanSeat) co_await landlord.Arrange();
  State.LandSeat = seat;
  State.TableOwner = seat;
  RoundLog.LandlordChosen(seat, Asked);
  GameScreen.LandlordChosen(*this, seat, Asked);
}

// Turns each kept card face up with a pause after it, then pauses once more. False when the game was
// given up meanwhile: the remaining pauses are skipped and nobody becomes landlord.
Task<bool> RoundDriver::ShowKeptCards() {
  for (int i = 1; i <= kKeptCardCount; ++i) {
    if (Abandon) co_return false;
    GameTable.Kept(i).TurnOver();
    co_await PauseFor(PauseKind::KeptCard);
  }
  if (Abandon) co_return false;
  co_await PauseFor(PauseKind::Landlord);
  co_return !Abandon;
}

Task<> RoundDriver::PauseFor(PauseKind pause) {
  struct PauseWait {
    RoundScreen& Screen;
    PauseKind Kind;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> game) { return Screen.Pause(Kind, game); }
    void await_resume() const noexcept {}
  };
  co_await PauseWait{GameScreen, pause};
}

// The play button plays a selection that beats the table, or passes with nothing selected when the
// table holds another seat's play. The hand stops taking clicks and the button is disabled before
// the cards leave, so that input handled during the cards' slides cannot make a second play.
void RoundDriver::PlayOrPass() {
  if (!playButton.Visible || !playButton.Enabled || !State.HumanTurn || Answered != HumanAnswer::None) return;
  // On a readable table the badges stay until the trick is over.
  if (!Readable) {
    GameScreen.ShowPassBadge(1, false);
    GameScreen.ShowPassBadge(2, false);
  }
  CardArea& human = GameTable.Hand(kHumanSeat);
  if (!human.SelArray().PatternCode().Empty()) {
    State.TablePlay.AllowBomb = true;
    if (State.TablePlay.Compare(human.SelArray()) != Comparison::OtherBeats) return;
    SetPlayButton(true, false, playButton.Caption);
    human.Mode = TurnMode::Idle;
    State.HumanTurn = false;
    Answer(HumanAnswer::PlaySelection);
  } else if (State.TablePlay.Total() > 0 && human.SelCount() == 0) {
    State.HumanTurn = false;
    Answer(HumanAnswer::Pass);
  }
}

void RoundDriver::MoveForHuman(const TurnChoice& choice) {
  if (!State.HumanTurn || Answered != HumanAnswer::None) return;
  State.HumanTurn = false;
  HumanChoice = choice;
  Answer(HumanAnswer::Choice);
}

void RoundDriver::OnSelectionPlayable(CardArea&, const CardTally& cards) {
  if (!State.HumanTurn) return;
  State.TablePlay.AllowBomb = true;
  const bool beats = !cards.PatternCode().Empty() && State.TablePlay.Compare(cards) == Comparison::OtherBeats;
  SetPlayButton(true, beats, kPlayCaption);
}

void RoundDriver::OnSelectionEmpty(CardArea& sender) {
  if (!State.HumanTurn) return;
  if (sender.seat == State.TableOwner) {
    SetPlayButton(true, false, kPlayCaption);
  } else {
    SetPlayButton(true, true, kPassCaption);
  }
}

void RoundDriver::OnPlayAnnounced(CardArea& sender, const CardTally& cards) {
  if (Readable) {
    // An empty play to beat: the seat leads a new trick.
    if (State.TablePlay.Total() == 0) ClearTrick();
    GameScreen.ShowPassBadge(sender.seat, false);
    GameTable.Show(sender.seat).ExpectCards(cards.Total());
    GameTable.FitComputerRows();
  }
  State.TableOwner = sender.seat;
  if (!sender.isLandlord) State.OnlyLandPlayed = false;
  const Pattern code = cards.PatternCode();
  if (code == kBombCode || code == kRocketCode) {
    State.Multiple *= 2;
    ++State.BombCount;
  }
  GameScreen.PlayStarted(*this, sender.seat, cards);
}

Task<> RoundDriver::OnCardPlayed(CardArea& sender, Card& card) {
  co_await GameTable.Show(sender.Tag).PlaceCard(card);
  State.NewPlay.AddCard(card.Value());
  GameTable.deck.CardPlayed(card.Value());
}

void RoundDriver::OnSeatPassed(int seat) {
  if (Readable) GameTable.Show(seat).TakeDown();
  GameScreen.ShowPassBadge(seat, true);
}

void RoundDriver::SetReadableTable(bool readable) {
  if (readable == Readable) return;
  Readable = readable;
  GameTable.SetReadableDisplays(readable);
  if (!readable) GameScreen.ShowPassBadge(kHumanSeat, false);
}

void RoundDriver::ClearTrick() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    GameTable.Show(seat).TakeDown();
    GameScreen.ShowPassBadge(seat, false);
  }
}

void RoundDriver::SetRevealKeys(std::string first, std::string second) {
  RevealKeyA = std::move(first);
  RevealKeyB = std::move(second);
  KeyBuffer.clear();
}

// A key that breaks both sequences empties the buffer and does not start a new one.
void RoundDriver::KeyTyped(char key) {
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

void RoundDriver::Reveal(int seat) {
  CardArea& hand = GameTable.Hand(seat);
  hand.SortCards();
  hand.SetFaceDown(!hand.FaceDown());
}

}  // namespace landlord
