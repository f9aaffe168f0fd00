// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/ComputerPlayer.h"

#include <cassert>

#include "seats/CardArea.h"

namespace landlord {
namespace {

// ChooseLot's starting bounds: "no lot taken by the fewest-plays rule yet" and "weak plays allowed".
constexpr int kNoPlayLimit = 100;
constexpr int kWeakLimit = 2;
// Answering spoils the hand when the whole hand, led, would rate this much better than the answer.
constexpr int kSpoilMargin = 5;

[[maybe_unused]] int CardsOf(const Lot& lot) {
  int cards = 0;
  for (int j = 1; j <= lot.Count(); ++j)
    cards += lot.Items(j).Total();
  return cards;
}

}  // namespace

ComputerPlayer::ComputerPlayer(CardArea& seat)
    : SeatComponent(&seat),
      SeatReads(std::in_place, seat),
      Reads(*SeatReads),
      Lots(seat.Lots),
      LotMaker(seat.LotMaker),
      SpareLotMaker(seat.SpareLotMaker),
      RankedHand(seat.RankedHand) {
  ReadRoles();
}

ComputerPlayer::ComputerPlayer(TableReads& reads, PlayerScratch& scratch)
    : Reads(reads),
      Lots(scratch.Lots),
      LotMaker(scratch.LotMaker),
      SpareLotMaker(scratch.SpareLotMaker),
      RankedHand(scratch.RankedHand) {
  ReadRoles();
}

void ComputerPlayer::ReadRoles() {
  SeatNo = Reads.SeatNo();
  UpNo = Reads.UpSeat();
  DownNo = Reads.DownSeat();
  const bool landlord = Reads.IsLandlord(SeatNo);
  // The order of the tests matters only when the flags are not as at a table (no landlord at all).
  if (Reads.IsLandlord(UpNo) == landlord) {
    SeatSide = PartnerSide::Previous;
    PartnerSeat = UpNo;
    OpponentSeat = DownNo;
  } else if (Reads.IsLandlord(DownNo) == landlord) {
    SeatSide = PartnerSide::Next;
    PartnerSeat = DownNo;
    OpponentSeat = UpNo;
  } else {
    SeatSide = PartnerSide::None;
    OpponentSeat = UpNo;
  }
}

CardArea* ComputerPlayer::Partner() const {
  assert(SeatComponent != nullptr);
  return PartnerSeat == 0 ? nullptr : PartnerSeat == UpNo ? SeatComponent->previousSeat : SeatComponent->nextSeat;
}

CardArea& ComputerPlayer::Opponent() const {
  assert(SeatComponent != nullptr);
  return OpponentSeat == UpNo ? *SeatComponent->previousSeat : *SeatComponent->nextSeat;
}

const CardTally& ComputerPlayer::Hand() const {
  return Reads.Hand();
}

ChosenLot ComputerPlayer::ChooseLot() {
  ChosenLot chosen;
  RankedLots& lots = Lots;
  if (lots.Count() == 0) return chosen;
  int best = 0;
  int minPlays = kNoPlayLimit;
  int maxWeak = kWeakLimit;
  const int top = lots.RatingOf(1);
  for (int k = 1; k <= lots.Count(); ++k) {
    // Lots of the whole hand rank by their number of plays, fewest first, so once a lot of few weak
    // plays has been taken no later lot can be taken (see below), and they need not even be read.
    if (WholeHandLots && minPlays != kNoPlayLimit) break;
    // Nothing below depends on the order of the lot's plays.
    const Lot& lot = lots.Unordered(k);
    assert(!WholeHandLots || CardsOf(lot) == Hand().Total());
    // Only lots within the window of the best worth.
    const int rating = lots.RatingOf(k);
    if (rating < top - kChooseWindow) break;
    // The whole hand in one play is taken at once (with the classes of the lot taken before it).
    if (lot.Count() == 1) return {k, chosen.Classes};
    // Once a lot of few weak plays has been taken, the best mean rating no longer counts and a lot of
    // as many plays or more cannot be taken: it need not be rated.
    if (minPlays != kNoPlayLimit && lot.Count() >= minPlays) continue;
    // The lot's mean rating, and its weak, controlled and strong plays.
    const LotRating rated = MeanRating(lot);
    const int mean = rated.Mean;
    const int w = rated.Classes.Weak;
    // The best mean rating, then fewer plays, then the higher worth; only until a lot of few weak
    // plays is taken.
    if (minPlays == kNoPlayLimit) {
      const Lot* current = chosen.Index > 0 ? &lots.Unordered(chosen.Index) : nullptr;
      const bool take = current == nullptr || mean > best ||
                        (mean == best && lot.Count() < current->Count()) ||
                        (mean == best && lot.Count() == current->Count() && rating > lots.RatingOf(chosen.Index));
      if (take) {
        chosen = {k, rated.Classes};
        best = mean;
      }
    }
    // Few weak plays and fewer plays than any lot taken this way before.
    if (w < maxWeak && lot.Count() < minPlays) {
      chosen = {k, rated.Classes};
      minPlays = lot.Count();
      maxWeak = w;
    }
  }
  return chosen;
}

// The whole hand led would rate as the best of its lots; only whether that rating passes the answer's
// by the margin is asked, so the search stops as soon as one lot does.
bool ComputerPlayer::SpoilsHand(const Lot& lot) {
  return SpareLotMaker.ReachesRating(Hand(), lot.Rating() + kSpoilMargin + 1);
}

int ComputerPlayer::CountBombs(const Lot& lot) {
  int bombs = 0;
  for (int j = 1; j <= lot.Count(); ++j) {
    const Pattern code = lot.Items(j).PatternCode();
    if (code == kBombCode || code == kRocketCode) ++bombs;
  }
  return bombs;
}

// The low plays are counted as a set, so the lots are read as they stand; only a lead's first play
// needs its lot in playing order (an answer stands first either way).
int ComputerPlayer::FindSafeLot(int needUnbeatable, int maxCards) {
  const int top = Reads.HighestOutside();
  const bool firstStands = FirstSortedPlay(Lots.Mode) > 1;
  for (int i = 1; i <= Lots.Count(); ++i) {
    const Lot& lot = Lots.Unordered(i);
    if (needUnbeatable == 1 && !Unbeatable(firstStands ? lot.Items(1) : Lots.Items(i).Items(1))) continue;
    int low = 0;
    for (int j = 1; j <= lot.Count(); ++j) {
      if (lot.Items(j).Total() <= maxCards && lot.Items(j).ValueAt(1) < top) ++low;
    }
    if (low <= 1) return i;
  }
  return 0;
}

void ComputerPlayer::PlayByRating(const Lot& lot) {
  // With a bomb possibly out, the exposed plays go first; without one, the strong ones.
  const bool danger = Reads.OutsideHasBomb();
  LotRatings ratings;
  RateLot(lot, ratings);
  // The first play of the kind that goes first.
  for (int j = 1; j <= lot.Count(); ++j) {
    const int rating = ratings[j];
    if ((danger && rating < kLackedRating) || (!danger && rating > kLackedRating)) {
      Play(lot.Items(j));
      return;
    }
  }
  // Else the first play rated above a controlled one.
  for (int j = 1; j <= lot.Count(); ++j) {
    if (ratings[j] > kControlledRating) {
      Play(lot.Items(j));
      return;
    }
  }
  // Else the lot's first play.
  Play(lot.Items(1));
}

}  // namespace landlord
