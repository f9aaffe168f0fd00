// SPDX-License-Identifier: GPL-3.0-or-later
// The ratings of plays against the opponents' hands, on facts kept once per distinct play.
//
// A decision rates every play of dozens of lots, and the lots share most of their plays. Whether an
// opponent can beat a play or form its pattern depends only on the play's cards while the hands stand
// still, and comparing two plays of a lot needs only their pattern codes and first values; so these are
// worked out once per distinct play and kept, keyed by its cards, and a lot's ratings are read from
// the small records instead of classifying the tallies again at every comparison.
#include "seats/ComputerPlayer.h"

namespace landlord {
namespace {

// Mean ratings carry one decimal.
constexpr int kMeanScale = 10;
// A play's cache key is its cards packed four bits a value (the top bit stays clear: no value is
// held eight times); a play that lets a bomb beat any pattern is told apart by the top bit.
constexpr std::uint64_t kAllowBombBit = std::uint64_t{1} << 63;

std::uint64_t PlayKey(const CardTally& play) {
  std::uint64_t key = play.PackedCounts();
  if (key != 0 && play.AllowBomb) key |= kAllowBombBit;
  return key;
}

bool IsSingleTwo(const PlayFacts& play) {
  return play.Code == kSingleCode && play.First == kTwoValue;
}

}  // namespace

// The facts of a play: its slot in the turn's cache, or Spare when the play is empty or the cache
// is full (then they are worked out afresh every time).
PlayFacts& ComputerPlayer::Facts(const CardTally& play, PlayFacts& spare) {
  const std::uint64_t key = PlayKey(play);
  PlayFacts* facts = &spare;
  if (key != 0) {
    const std::uint64_t index = (key * 0x9E3779B97F4A7C15ULL) >> 55;  // 9 bits: 512 slots
    for (int probe = 0; probe < kCacheSlots; ++probe) {
      const std::uint64_t at = (index + probe) % kCacheSlots;
      std::uint64_t& used = CacheUsed[at / 64];
      const std::uint64_t bit = std::uint64_t{1} << (at % 64);
      if ((used & bit) == 0) {
        used |= bit;
        facts = new (CacheStore.data() + at * sizeof(PlayFacts)) PlayFacts;
        break;
      }
      if (CacheSlot(at).Key == key) return CacheSlot(at);
    }
  }
  facts->Key = key;
  facts->Code = play.PatternCode();
  facts->First = static_cast<std::int8_t>(play.ValueAt(1));
  facts->AllowBomb = play.AllowBomb;
  facts->Unbeatable = -1;
  facts->Lacks = -1;
  return *facts;
}

bool ComputerPlayer::NoOpponentBeats(const CardTally& play) {
  const bool landlord = Reads.IsLandlord(SeatNo);
  bool result = true;
  if (Reads.IsLandlord(UpNo) != landlord) result = Reads.NoneBeats(UpNo, play);
  if (result && Reads.IsLandlord(DownNo) != landlord) result = Reads.NoneBeats(DownNo, play);
  return result;
}

bool ComputerPlayer::NoOpponentForms(const CardTally& play) {
  const bool landlord = Reads.IsLandlord(SeatNo);
  bool result = true;
  if (Reads.IsLandlord(UpNo) != landlord) result = Reads.LacksPattern(UpNo, play);
  if (result && Reads.IsLandlord(DownNo) != landlord) result = Reads.LacksPattern(DownNo, play);
  return result;
}

bool ComputerPlayer::Unbeatable(PlayFacts& facts, const CardTally& play) {
  if (facts.Unbeatable < 0) facts.Unbeatable = NoOpponentBeats(play) ? 1 : 0;
  return facts.Unbeatable != 0;
}

bool ComputerPlayer::OpponentsLack(PlayFacts& facts, const CardTally& play) {
  if (facts.Lacks < 0) facts.Lacks = NoOpponentForms(play) ? 1 : 0;
  return facts.Lacks != 0;
}

bool ComputerPlayer::Unbeatable(const CardTally& play) {
  PlayFacts spare;
  return Unbeatable(Facts(play, spare), play);
}

bool ComputerPlayer::OpponentsLack(const CardTally& play) {
  PlayFacts spare;
  return OpponentsLack(Facts(play, spare), play);
}

bool ComputerPlayer::HasTwin(const Lot& lot, int index) {
  for (int j = 1; j <= lot.Count(); ++j) {
    if (j != index && lot.Items(index).Compare(lot.Items(j)) == Comparison::Equal) return true;
  }
  return false;
}

bool ComputerPlayer::Covered(const Lot& lot, int index, bool strict) {
  if (Unbeatable(lot.Items(index))) return false;
  if (strict && !lot.IsLowest(index)) return false;
  for (int j = 1; j <= lot.Count(); ++j) {
    if (j != index && lot.Items(index).Compare(lot.Items(j)) == Comparison::OtherBeats &&
        Unbeatable(lot.Items(j))) {
      return true;
    }
  }
  return false;
}

void ComputerPlayer::GatherFacts(const Lot& lot, LotFacts& facts) {
  facts.Count = lot.Count();
  for (int j = 1; j <= facts.Count; ++j) {
    PlayFacts& play = Facts(lot.Items(j), LotSpare[j]);
    facts.Play[j] = &play;
    facts.Code[j] = play.Code.Raw();
    facts.First[j] = play.First;
  }
}

// The numbered rules of a play's rating. Rules 5 to 7 (HasTwin, and Covered strict and not) are read
// from one pass over the other plays: the play is beatable by then, which Covered asks first.
int ComputerPlayer::RateInLot(const Lot& lot, const LotFacts& facts, int index) {
  PlayFacts& play = *facts.Play[index];
  // Rules 1 to 4.
  if (play.Code == kBombCode) return kBombRating;
  if (play.Code == kRocketCode) return kRocketRating;
  if (OpponentsLack(play, lot.Items(index))) return kLackedRating;
  if (Unbeatable(play, lot.Items(index))) return kUnbeatableRating;
  // Rules 5 to 7: an equal play (a twin), a lower one of the pattern (not the lowest), a higher
  // unbeatable one (covered).
  bool twin = false;
  bool lowest = true;
  bool covered = false;
  if (play.Key != 0 && !play.AllowBomb && !play.Code.Empty()) {
    // Without bombs only plays of the same pattern compare, by their first values.
    const std::uint32_t code = play.Code.Raw();
    for (int j = 1; j <= facts.Count; ++j) {
      if (j == index || facts.Code[j] != code) continue;
      if (facts.First[j] == play.First) {
        twin = true;
      } else if (facts.First[j] < play.First) {
        lowest = false;
      } else if (!covered) {
        covered = Unbeatable(*facts.Play[j], lot.Items(j));
      }
    }
  } else {
    RateByComparing(lot, facts, index, twin, lowest, covered);
  }
  if (twin && !IsSingleTwo(play)) return kTwinRating;
  if (covered) return lowest ? kControlledRating : kCoveredRating;
  // Rule 8.
  return kExposedRating;
}

void ComputerPlayer::RateByComparing(const Lot& lot, const LotFacts& facts, int index, bool& twin, bool& lowest,
                                     bool& covered) {
  const PlayFacts& play = *facts.Play[index];
  for (int j = 1; j <= facts.Count; ++j) {
    if (j == index) continue;
    const Comparison comparison = play.Compare(*facts.Play[j]);
    if (comparison == Comparison::Equal) {
      twin = true;
    } else if (comparison == Comparison::SelfBeats) {
      lowest = false;
    } else if (comparison == Comparison::OtherBeats && !covered) {
      covered = Unbeatable(*facts.Play[j], lot.Items(j));
    }
  }
}

void ComputerPlayer::RateLot(const Lot& lot, LotRatings& ratings) {
  LotFacts facts;
  GatherFacts(lot, facts);
  for (int j = 1; j <= facts.Count; ++j)
    ratings[j] = RateInLot(lot, facts, j);
}

int ComputerPlayer::PlayRating(const Lot& lot, int index) {
  LotFacts facts;
  GatherFacts(lot, facts);
  return RateInLot(lot, facts, index);
}

LotRating ComputerPlayer::MeanRating(const Lot& lot) {
  LotRating result;
  PlayClasses& classes = result.Classes;
  LotRatings ratings;
  RateLot(lot, ratings);
  int sum = 0;
  for (int j = 1; j <= lot.Count(); ++j) {
    const int rating = ratings[j];
    sum += rating;
    if (rating == kExposedRating || rating == kCoveredRating) {
      ++classes.Weak;
    } else if (rating == kControlledRating) {
      ++classes.Controlled;
    } else if (rating >= kLackedRating) {
      ++classes.Strong;
    }
  }
  result.Mean = lot.Count() > 0 ? sum * kMeanScale / lot.Count() : 0;
  return result;
}

}  // namespace landlord
