// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/FairPlayer.h"

namespace landlord {
namespace {

constexpr int kRocketCards = 2;

}  // namespace

std::optional<PlayerKind> ParsePlayerKind(std::string_view name) {
  if (name == "classic") return PlayerKind::Classic;
  if (name == "fair") return PlayerKind::Fair;
  if (name == "expert") return PlayerKind::Expert;
  return std::nullopt;
}

std::string_view PlayerKindName(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Classic:
      return "classic";
    case PlayerKind::Fair:
      return "fair";
    case PlayerKind::Expert:
      return "expert";
  }
  return "classic";
}

FairReads::FairReads(const SeatView& view, HandSplitter& maker)
    : View(view), Maker(maker), Unseen(view.Unseen()) {
  for (int seat = 1; seat <= 3; ++seat) {
    if (seat == view.Seat) continue;
    Known[seat] = view.KnownOf(seat);
    Possible[seat] = view.PossibleOf(seat);
  }
}

// One card is a single; two a pair when two equal cards may be the neighbour's, else the rocket when
// both jokers may be; a hand of known cards is what it is; any other hand counts as not one play.
Pattern FairReads::HandCode(int seat) {
  const int count = View.Counts[seat];
  if (count == 0) return {};
  if (Determined(seat)) return Known[seat].PatternCode();
  if (count == 1) return kSingleCode;
  if (count != kRocketCards) return {};
  const CardTally& known = Known[seat];
  const CardTally& possible = Possible[seat];
  for (int value = kLowestValue; value < kSmallJoker; ++value) {
    const bool fits = known.Total() == 0 || known.CountOf(value) == 1;
    if (fits && possible.CountOf(value) >= 2) return kPairCode;
  }
  if (possible.CountOf(kSmallJoker) > 0 && possible.CountOf(kBigJoker) > 0) return kRocketCode;
  return {};
}

// The neighbour's whole hand against a play: not comparable unless the hand may be one play of the
// play's pattern; lower when it could hold nothing higher of it, higher when it could.
Comparison FairReads::CompareHand(int seat, const CardTally& play) {
  if (View.Counts[seat] != play.Total() || HandCode(seat) != play.PatternCode())
    return Comparison::NotComparable;
  if (Determined(seat)) return Known[seat].Compare(play);
  return NoneBeats(seat, play) ? Comparison::OtherBeats : Comparison::SelfBeats;
}

bool FairReads::NoneBeats(int seat, const CardTally& play) {
  if (play.Total() > View.Counts[seat]) return true;
  return Maker.NoneBeats(Source(seat), play);
}

bool FairReads::LacksPattern(int seat, const CardTally& play) {
  const Pattern code = play.PatternCode();
  if (code == kBombCode || code == kRocketCode) return false;
  if (play.Total() > View.Counts[seat]) return true;
  return Maker.LacksPattern(Source(seat), play);
}

// A play of more cards than the neighbour holds is neither formed nor beaten (a bomb or the rocket
// still counts as formed, as LacksPattern has it).
PatternSupply FairReads::Supply(int seat, const CardTally& play) {
  if (play.Total() > View.Counts[seat]) {
    const Pattern code = play.PatternCode();
    return {code == kBombCode || code == kRocketCode, 0};
  }
  return Maker.SupplyOf(Source(seat), play);
}

// More of the cards it may hold lie above Value than at or below it.
bool FairReads::SingleAbove(int seat, int value) {
  const CardTally& source = Source(seat);
  int above = 0;
  int below = 0;
  for (int v = kLowestValue; v <= kHighestValue; ++v)
    (v > value ? above : below) += source.CountOf(v);
  return above > below;
}

int FairReads::HighestOutside() const {
  return HighestIn(Unseen);
}

bool FairReads::OutsideHasBomb() const {
  return HoldsBomb(Unseen);
}

TurnChoice FairPlayer::Choose(const SeatView& view) {
  FairReads reads(view, Scratch.LotMaker);
  ComputerPlayer player(reads, Scratch);
  return player.AutoPlay(view.TablePlay);
}

}  // namespace landlord
