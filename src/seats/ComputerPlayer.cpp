// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/ComputerPlayer.h"

#include "seats/MulCard.h"

namespace landlord {
namespace {

// Only lots whose worth lies within this distance of the best one are weighed by ChooseLot.
constexpr int kChooseWindow = 4;
// ChooseLot's starting bounds: "no lot taken by the fewest-plays rule yet" and "weak plays allowed".
constexpr int kNoPlayLimit = 100;
constexpr int kWeakLimit = 2;
// Answering spoils the hand when the whole hand, led, would rate this much better than the answer.
constexpr int kSpoilMargin = 5;
// Mean ratings carry one decimal.
constexpr int kMeanScale = 10;
// Bits per value when a play's cards are packed into a cache key (counts are 0..4).
constexpr int kKeyBits = 3;

std::uint64_t PlayKey(const TCardArray& play) {
  std::uint64_t key = 0;
  for (int i = 1; i <= play.ValueCount(); ++i) {
    key |= static_cast<std::uint64_t>(play.CountAt(i)) << (kKeyBits * (play.ValueAt(i) - 1));
  }
  return key;
}

bool IsSingleTwo(const TCardArray& play) {
  return play.PatternCode() == kSingleCode && play.ValueAt(1) == kTwoValue;
}

}  // namespace

TComputerPlayer::TComputerPlayer(TMulCard& seat) : Seat(seat) {
  // The order of the tests matters only when the flags are not as at a table (no landlord at all).
  if (Seat.UpMulCard->Overlord == Seat.Overlord) {
    SeatSide = sdUp;
    PartnerSeat = Seat.UpMulCard;
    OpponentSeat = Seat.DownMulCard;
  } else if (Seat.DownMulCard->Overlord == Seat.Overlord) {
    SeatSide = sdDown;
    PartnerSeat = Seat.DownMulCard;
    OpponentSeat = Seat.UpMulCard;
  } else {
    SeatSide = sdNo;
    OpponentSeat = Seat.UpMulCard;
  }
}

const TCardArray& TComputerPlayer::Hand() const {
  return Seat.CardArray();
}

// The slot of a play in the turn's cache, or null when the cache is full (then nothing is cached).
TComputerPlayer::TCacheSlot* TComputerPlayer::CacheSlot(const TCardArray& play) {
  const std::uint64_t key = PlayKey(play);
  if (key == 0) return nullptr;
  std::uint64_t index = (key * 0x9E3779B97F4A7C15ULL) >> 55;  // 9 bits: 512 slots
  for (int probe = 0; probe < kCacheSlots; ++probe) {
    TCacheSlot& slot = Cache[(index + probe) % kCacheSlots];
    if (slot.Key == key) return &slot;
    if (slot.Key == 0) {
      slot.Key = key;
      return &slot;
    }
  }
  return nullptr;
}

bool TComputerPlayer::NoOpponentBeats(const TCardArray& play) {
  bool result = true;
  if (Seat.UpMulCard->Overlord != Seat.Overlord) {
    result = Seat.LotMaker.NoneBeats(Seat.UpMulCard->CardArray(), play);
  }
  if (result && Seat.DownMulCard->Overlord != Seat.Overlord) {
    result = Seat.LotMaker.NoneBeats(Seat.DownMulCard->CardArray(), play);
  }
  return result;
}

bool TComputerPlayer::NoOpponentForms(const TCardArray& play) {
  bool result = true;
  if (Seat.UpMulCard->Overlord != Seat.Overlord) {
    result = Seat.LotMaker.LacksPattern(Seat.UpMulCard->CardArray(), play);
  }
  if (result && Seat.DownMulCard->Overlord != Seat.Overlord) {
    result = Seat.LotMaker.LacksPattern(Seat.DownMulCard->CardArray(), play);
  }
  return result;
}

bool TComputerPlayer::Unbeatable(const TCardArray& play) {
  TCacheSlot* slot = CacheSlot(play);
  if (slot == nullptr) return NoOpponentBeats(play);
  if (slot->Unbeatable < 0) slot->Unbeatable = NoOpponentBeats(play) ? 1 : 0;
  return slot->Unbeatable != 0;
}

bool TComputerPlayer::OpponentsLack(const TCardArray& play) {
  TCacheSlot* slot = CacheSlot(play);
  if (slot == nullptr) return NoOpponentForms(play);
  if (slot->Lacks < 0) slot->Lacks = NoOpponentForms(play) ? 1 : 0;
  return slot->Lacks != 0;
}

bool TComputerPlayer::HasTwin(const TCardArrayList& lot, int index) {
  for (int j = 1; j <= lot.Count(); ++j) {
    if (j != index && lot.Items(index).Compare(lot.Items(j)) == kEqual) return true;
  }
  return false;
}

bool TComputerPlayer::Covered(const TCardArrayList& lot, int index, bool strict) {
  if (Unbeatable(lot.Items(index))) return false;
  if (strict && !lot.IsLowest(index)) return false;
  for (int j = 1; j <= lot.Count(); ++j) {
    if (j != index && lot.Items(index).Compare(lot.Items(j)) == kOtherBeats && Unbeatable(lot.Items(j))) {
      return true;
    }
  }
  return false;
}

int TComputerPlayer::PlayRating(const TCardArrayList& lot, int index) {
  const TCardArray& play = lot.Items(index);
  const TPatternCode code = play.PatternCode();
  if (code == kBombCode) return kBombRating;
  if (code == kRocketCode) return kRocketRating;
  if (OpponentsLack(play)) return kLackedRating;
  if (Unbeatable(play)) return kUnbeatableRating;
  if (!IsSingleTwo(play) && HasTwin(lot, index)) return kTwinRating;
  if (Covered(lot, index, true)) return kControlledRating;
  if (Covered(lot, index, false)) return kCoveredRating;
  return kExposedRating;
}

int TComputerPlayer::MeanRating(const TCardArrayList& lot, int& weak, int& controlled, int& strong) {
  weak = 0;
  controlled = 0;
  strong = 0;
  int sum = 0;
  for (int j = 1; j <= lot.Count(); ++j) {
    const int rating = PlayRating(lot, j);
    sum += rating;
    if (rating == kExposedRating || rating == kCoveredRating) {
      ++weak;
    } else if (rating == kControlledRating) {
      ++controlled;
    } else if (rating >= kLackedRating) {
      ++strong;
    }
  }
  return lot.Count() > 0 ? sum * kMeanScale / lot.Count() : 0;
}

int TComputerPlayer::ChooseLot(int& weak, int& controlled, int& strong) {
  weak = 0;
  controlled = 0;
  strong = 0;
  TCardLotList& lots = Seat.Lots;
  if (lots.Count() == 0) return 0;
  int chosen = 0;  // none yet
  int best = 0;
  int minPlays = kNoPlayLimit;
  int maxWeak = kWeakLimit;
  const int top = lots.Items(1).Rating();
  for (int k = 1; k <= lots.Count(); ++k) {
    const TCardArrayList& lot = lots.Items(k);
    // Step 1. Only lots within the window of the best worth.
    if (lot.Rating() < top - kChooseWindow) break;
    // Step 2. The whole hand in one play is taken at once.
    if (lot.Count() == 1) return k;
    // Step 3.
    int w = 0;
    int c = 0;
    int s = 0;
    const int mean = MeanRating(lot, w, c, s);
    // Step 4. The best mean rating, then fewer plays, then the higher worth; only until step 5 took one.
    if (minPlays == kNoPlayLimit) {
      const TCardArrayList* current = chosen > 0 ? &lots.Items(chosen) : nullptr;
      const bool take = current == nullptr || mean > best ||
                        (mean == best && lot.Count() < current->Count()) ||
                        (mean == best && lot.Count() == current->Count() && lot.Rating() > current->Rating());
      if (take) {
        chosen = k;
        best = mean;
        weak = w, controlled = c, strong = s;
      }
    }
    // Step 5. Few weak plays and fewer plays than any lot taken this way before.
    if (w < maxWeak && lot.Count() < minPlays) {
      chosen = k;
      minPlays = lot.Count();
      maxWeak = w;
      weak = w, controlled = c, strong = s;
    }
  }
  return chosen;
}

bool TComputerPlayer::SpoilsHand(const TCardArrayList& lot) {
  TCardLotList& spare = Seat.SpareLots;
  Seat.SpareLotMaker.OnFound = [&spare](TCardLot&, const TLotPath& path, int) { spare.AddPath(path); };
  spare.Clear();
  spare.Mode = 1;
  Seat.SpareLotMaker.Decompose(Hand());
  return spare.Count() > 0 && spare.Items(1).Rating() > lot.Rating() + kSpoilMargin;
}

int TComputerPlayer::CountBombs(const TCardArrayList& lot) {
  int bombs = 0;
  for (int j = 1; j <= lot.Count(); ++j) {
    const TPatternCode code = lot.Items(j).PatternCode();
    if (code == kBombCode || code == kRocketCode) ++bombs;
  }
  return bombs;
}

int TComputerPlayer::FindSafeLot(int needUnbeatable, int maxCards) {
  const int top = Seat.FullCard->HighestOutside(Hand());
  for (int i = 1; i <= Seat.Lots.Count(); ++i) {
    const TCardArrayList& lot = Seat.Lots.Items(i);
    if (needUnbeatable == 1 && !Unbeatable(lot.Items(1))) continue;
    int low = 0;
    for (int j = 1; j <= lot.Count(); ++j) {
      if (lot.Items(j).Total() <= maxCards && lot.Items(j).ValueAt(1) < top) ++low;
    }
    if (low <= 1) return i;
  }
  return 0;
}

void TComputerPlayer::PlayByRating(const TCardArrayList& lot) {
  // Step 1. With a bomb possibly out, the exposed plays go first; without one, the strong ones.
  const bool danger = Seat.FullCard->OutsideHasBomb(Hand());
  // Step 2.
  for (int j = 1; j <= lot.Count(); ++j) {
    const int rating = PlayRating(lot, j);
    if ((danger && rating < kLackedRating) || (!danger && rating > kLackedRating)) {
      Play(lot.Items(j));
      return;
    }
  }
  // Step 3.
  for (int j = 1; j <= lot.Count(); ++j) {
    if (PlayRating(lot, j) > kControlledRating) {
      Play(lot.Items(j));
      return;
    }
  }
  // Step 4.
  Play(lot.Items(1));
}

}  // namespace landlord
