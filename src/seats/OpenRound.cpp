// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/OpenRound.h"

#include "seats/TableReads.h"

namespace landlord {
namespace {

constexpr int kBasePoints = 3;
constexpr int kLandlordShare = 2;

}  // namespace

// Hands and Kept must be dealt beforehand, since only the state of play is reset here.
void OpenRound::Start(int landlord) {
  Landlord = landlord;
  Owner = landlord;
  ToMove = landlord;
  TablePlay.Clear();
  for (int seat = 1; seat <= 3; ++seat) {
    Played[seat].Clear();
    Passes[seat] = 0;
  }
  Multiple = 1;
  BombCount = 0;
  OnlyLandPlayed = true;
  Winner = 0;
}

// The caller must pass cards that the hand holds and that beat the table, and stop once Over() is
// true, because the turn moves on even after a win.
void OpenRound::Apply(const TurnChoice& choice) {
  const int seat = ToMove;
  CardTally& hand = Hands[seat];
  const bool leading = TablePlay.Total() == 0;
  CardTally play;
  if (choice.Kind == TurnChoice::Action::Play) {
    play.Assign(choice.Cards);
  } else if (leading) {
    // The loop ends at the first value held, so exactly one card is played.
    for (int v = kLowestValue; v <= kHighestValue && play.Total() == 0; ++v) {
      if (hand.CountOf(v) > 0) play.Add(v, 1);
    }
  }
  if (play.Total() > 0) {
    Owner = seat;
    if (seat != Landlord) OnlyLandPlayed = false;
    const Pattern code = play.PatternCode();
    if (code == kBombCode || code == kRocketCode) {
      Multiple *= 2;
      ++BombCount;
    }
    hand.Subtract(play);
    // Played gathers a seat's cards over the whole round, while TablePlay holds just the latest
    // play.
    for (int i = 1; i <= play.ValueCount(); ++i)
      Played[seat].Add(play.ValueAt(i), play.CountAt(i));
    TablePlay.Assign(play);
    if (hand.Total() == 0) Winner = seat;
  } else {
    ++Passes[seat];
  }
  ToMove = SeatAfter(seat);
  // After two passes in a row the turn is back at Owner, and the empty table marks a new lead.
  if (ToMove == Owner) TablePlay.Clear();
}

SeatView OpenRound::ViewOf(int seat) const {
  SeatView view;
  view.Seat = seat;
  view.Landlord = Landlord;
  // On an empty table the viewing seat counts as owner, whichever seat is to move.
  view.Owner = TablePlay.Total() == 0 ? seat : Owner;
  view.Hand.Assign(Hands[seat]);
  view.TablePlay.Assign(TablePlay);
  view.Kept.Assign(Kept);
  for (int s = 1; s <= 3; ++s) {
    view.Played[s].Assign(Played[s]);
    view.Counts[s] = Hands[s].Total();
    view.Passes[s] = Passes[s];
  }
  return view;
}

// Call this once the round is over; with Winner still 0 it would score a landlord's loss.
int OpenRound::Points(int seat) const {
  return RoundPoints(seat, Winner, Landlord, Multiple, OnlyLandPlayed);
}

TurnChoice OpenRound::ClassicChoice(PlayerScratch& scratch) const {
  // Seats count from 1, so entry 0 stays null.
  const std::array<const CardTally*, 4> hands{nullptr, &Hands[1], &Hands[2], &Hands[3]};
  OpenTableReads reads(ToMove, Landlord, TablePlay.Total() == 0 ? ToMove : Owner, hands, scratch.LotMaker);
  ComputerPlayer player(reads, scratch);
  return player.AutoPlay(TablePlay);
}

int RoundPoints(int seat, int winner, int landlord, int multiple, bool onlyLandPlayed) {
  const bool landlordWon = winner == landlord;
  const int factor =
      seat == landlord ? (landlordWon ? kLandlordShare : -kLandlordShare) : (landlordWon ? -1 : 1);
  // A landlord who wins with one bomb while the farmers never played gets 2 * 3 * 2 * 2 = 24, and
  // each farmer -12.
  return factor * kBasePoints * multiple * (onlyLandPlayed ? 2 : 1);
}

}  // namespace landlord
