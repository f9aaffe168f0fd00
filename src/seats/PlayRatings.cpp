// SPDX-License-Identifier: GPL-3.0-or-later
// The ratings of plays against the opponents' hands, on facts kept once per distinct play.
//
// A decision rates every play of dozens of lots, and the lots share most of their plays. Whether an
// opponent can beat a play or form its pattern depends only on the play's pattern and first value
// while the hands stand still: the opponents are asked once per pattern for the highest first value
// they can play of it. Comparing two plays of a lot needs only their patterns and first values; so
// these, and the rating the play earns whatever the lot, are worked out once per distinct play and
// kept, keyed by its cards, and a lot's ratings are read from the small records and from the first
// values of its plays of each pattern, as bit sets.
#include "seats/ComputerPlayer.h"

#include <algorithm>
#include <cassert>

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

std::uint64_t FirstSlot(std::uint64_t key) {
  return (key * 0x9E3779B97F4A7C15ULL) >> 55;  // 9 bits: 512 slots
}

}  // namespace

// The facts of a play: its slot in the turn's cache, or Spare when the play is empty or the cache
// is full (then they are worked out afresh every time). Most plays were met before in the turn, and
// found in the first slot they could take.
inline PlayFacts& ComputerPlayer::Facts(const CardTally& play, PlayFacts& spare) {
  const std::uint64_t key = PlayKey(play);
  const std::uint64_t at = FirstSlot(key);
  if (SlotUsed(at) && CacheSlot(at).Key == key) return CacheSlot(at);  // no kept play has key 0
  return Probe(play, key, spare);
}

PlayFacts& ComputerPlayer::Probe(const CardTally& play, std::uint64_t key, PlayFacts& spare) {
  if (key == 0) return Learn(play, key, spare);
  const std::uint64_t first = FirstSlot(key);
  for (int probe = 0; probe < kCacheSlots; ++probe) {
    const std::uint64_t at = (first + probe) % kCacheSlots;
    if (!SlotUsed(at)) {
      CacheUsed[at / 64] |= std::uint64_t{1} << (at % 64);
      return Learn(play, key, *new (CacheStore.data() + at * sizeof(PlayFacts)) PlayFacts);
    }
    if (CacheSlot(at).Key == key) return CacheSlot(at);
  }
  return Learn(play, key, spare);
}

// A play met for the first time in the turn: its pattern, and what the opponents make of it.
PlayFacts& ComputerPlayer::Learn(const CardTally& play, std::uint64_t key, PlayFacts& facts) {
  facts.Key = key;
  facts.Code = play.PatternCode();
  facts.First = static_cast<std::int8_t>(play.ValueAt(1));
  facts.AllowBomb = play.AllowBomb;
  facts.Slot = PatternSlot(facts.Code);
  const PatternFacts& pattern = Supply(facts.Slot, play);
  facts.Lacked = pattern.Lacked;
  facts.Top = static_cast<std::int8_t>(pattern.Top);
  // Rules 1 to 4 of the rating.
  facts.Standing = facts.Code == kBombCode     ? kBombRating
                   : facts.Code == kRocketCode ? kRocketRating
                   : facts.Lacked              ? kLackedRating
                   : facts.First >= facts.Top  ? kUnbeatableRating
                                               : kBeatable;
  return facts;
}

std::uint8_t ComputerPlayer::PatternSlot(Pattern code) {
  for (int slot = 0; slot < PatternCount; ++slot) {
    if (Patterns[slot].Code == code) return static_cast<std::uint8_t>(slot);
  }
  assert(PatternCount < kPatternSlots);
  Patterns[PatternCount].Code = code;
  return static_cast<std::uint8_t>(PatternCount++);
}

// The opponents' answers for the pattern of Play, asked of each opponent's hand the first time: no
// opponent forms it when none does, and the highest first value any of them can beat with is the top.
const PatternFacts& ComputerPlayer::Supply(int slot, const CardTally& play) {
  PatternFacts& pattern = Patterns[slot];
  if (pattern.Asked) return pattern;
  pattern.Asked = true;
  const bool landlord = Reads.IsLandlord(SeatNo);
  bool forms = false;
  for (const int seat : {UpNo, DownNo}) {
    if (Reads.IsLandlord(seat) == landlord) continue;
    const PatternSupply supply = Reads.Supply(seat, play);
    forms = forms || supply.Forms;
    pattern.Top = std::max(pattern.Top, supply.Top);
  }
  pattern.Lacked = !forms;
  return pattern;
}

bool ComputerPlayer::Unbeatable(const CardTally& play) {
  PlayFacts spare;
  return Facts(play, spare).Unbeatable();
}

bool ComputerPlayer::OpponentsLack(const CardTally& play) {
  PlayFacts spare;
  return Facts(play, spare).Lacked;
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
    const PlayFacts& play = Facts(lot.Items(j), LotSpare[j]);
    facts.Play[j] = &play;
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << play.First);
    facts.Twice[play.Slot] |= facts.Held[play.Slot] & bit;
    facts.Held[play.Slot] |= bit;
  }
}

// The numbered rules of a play's rating. Rules 5 to 7 (HasTwin, and Covered strict and not) are read
// from the first values of the lot's plays of the pattern: the play is beatable by then, which
// Covered asks first.
int ComputerPlayer::RateInLot(const LotFacts& facts, int index) {
  const PlayFacts& play = *facts.Play[index];
  // Rules 1 to 4 stand whatever the lot.
  if (play.Standing != kBeatable) return play.Standing;
  // Rules 5 to 7: an equal play (a twin), a lower one of the pattern (not the lowest), a higher
  // unbeatable one (covered). The play is of a pattern (an empty play or cards of none are lacked).
  bool twin = false;
  bool lowest = true;
  bool covered = false;
  if (!play.AllowBomb) {
    // Without bombs only plays of the same pattern compare, by their first values; those from the
    // top on are unbeatable, and all of them are higher than this beatable one.
    const unsigned bit = 1u << play.First;
    const unsigned held = facts.Held[play.Slot];
    twin = (facts.Twice[play.Slot] & bit) != 0;
    lowest = (held & (bit - 1)) == 0;
    covered = (held >> play.Top) != 0;
  } else {
    RateByComparing(facts, index, twin, lowest, covered);
  }
  if (twin && !IsSingleTwo(play)) return kTwinRating;
  if (covered) return lowest ? kControlledRating : kCoveredRating;
  // Rule 8.
  return kExposedRating;
}

void ComputerPlayer::RateByComparing(const LotFacts& facts, int index, bool& twin, bool& lowest, bool& covered) {
  const PlayFacts& play = *facts.Play[index];
  for (int j = 1; j <= facts.Count; ++j) {
    if (j == index) continue;
    const Comparison comparison = play.Compare(*facts.Play[j]);
    if (comparison == Comparison::Equal) {
      twin = true;
    } else if (comparison == Comparison::SelfBeats) {
      lowest = false;
    } else if (comparison == Comparison::OtherBeats && !covered) {
      covered = facts.Play[j]->Unbeatable();
    }
  }
}

void ComputerPlayer::RateLot(const Lot& lot, LotRatings& ratings) {
  LotFacts facts;
  GatherFacts(lot, facts);
  for (int j = 1; j <= facts.Count; ++j)
    ratings[j] = RateInLot(facts, j);
}

int ComputerPlayer::PlayRating(const Lot& lot, int index) {
  LotFacts facts;
  GatherFacts(lot, facts);
  return RateInLot(facts, index);
}

// The ratings are summed and classed as they are made; the classes are disjoint ranges of ratings, so
// each is counted without a branch.
LotRating ComputerPlayer::MeanRating(const Lot& lot) {
  LotFacts facts;
  GatherFacts(lot, facts);
  LotRating result;
  PlayClasses& classes = result.Classes;
  int sum = 0;
  for (int j = 1; j <= facts.Count; ++j) {
    const int rating = RateInLot(facts, j);
    sum += rating;
    classes.Weak += rating == kExposedRating || rating == kCoveredRating;
    classes.Controlled += rating == kControlledRating;
    classes.Strong += rating >= kLackedRating;
  }
  result.Mean = facts.Count > 0 ? sum * kMeanScale / facts.Count : 0;
  return result;
}

}  // namespace landlord
