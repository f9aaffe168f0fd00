// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CardLot.h"

#include "rules/Candidates.h"

namespace landlord {
namespace {

constexpr int kBombSize = 4;

bool IsBombOrRocket(TPatternCode code) {
  return code == kRocketCode || code == kBombCode;
}

void SetRocket(TCardArray& play) {
  play.SetGroup(kSmallJoker, 1);
  play.Add(kBigJoker, 1);
}

}  // namespace

TCardLot::TCardLot() {
  PlanRows();
  Reset();
}

void TCardLot::Reset() {
  LotPath.Clear();
  WorkPlay.Clear();
  Worth = 0;
  Best = 0;
  Floor = kNoFloor;
}

void TCardLot::Push(const TCardArray& play) {
  LotPath.Push(play);
  Worth += play.Worth();
}

void TCardLot::PushRow(const TCardArray& play, int row) {
  LotPath.Push(play, row >= 1 && row <= kCardTypeRows ? Plans[row].PatternRow : TLotPath::kUnknownRow);
  Worth += play.Worth();
}

void TCardLot::Pop() {
  if (LotPath.Empty()) return;
  Worth -= LotPath.LastPlay()->Worth();
  LotPath.Pop();
}

bool TCardLot::AllHigh(const TCardArray& source) {
  return landlord::AllHigh(source);
}

bool TCardLot::FindNth(const TCardArray& source, TPatternCode code, int& cursor) {
  TFindPlan plan;
  const bool found = PlanCandidates(code, plan) && FindForRow(plan, source, cursor, WorkPlay);
  // Every finder builds the whole candidate, so Work is only cleared when there is none.
  if (!found) WorkPlay.Clear();
  return found;
}

void TCardLot::Search(int startRow, const TCardArray& hand, const TCardArray* taken) {
  TCardArray rest = hand;
  if (taken != nullptr) rest.Subtract(*taken);
  SearchRest(startRow, rest);
}

void TCardLot::Complete() {
  if (BestOnly) {
    Found = true;
    if (Worth > Best) Best = Worth;
    return;
  }
  // A lot that raises the best worth always matters, so the floor is read before the raise.
  const bool matters = Worth >= FloorNow();
  if (OnFound && Worth > Best) Best = Worth;
  if (matters) Report();
}

void TCardLot::SearchBest(const TCardArray& hand, int goal) {
  BestOnly = true;
  Goal = goal;
  Found = false;
  Decompose(hand);
  BestOnly = false;
  Goal = kNoGoal;
}

int TCardLot::BestRating(const TCardArray& hand) {
  SearchBest(hand, kNoGoal);
  return Found ? 1 + Best : 0;
}

bool TCardLot::ReachesRating(const TCardArray& hand, int rating) {
  SearchBest(hand, rating - 1);
  return Found && 1 + Best >= rating;
}

void TCardLot::Report() {
  if (!OnFound) return;
  OnFound(*this, LotPath, Worth);
  Found = true;
}

void TCardLot::SearchWithTwos(const TCardArray& hand) {
  const int twos = hand.CountOf(kTwoValue);
  if (twos == 2 || twos == 3) SearchTwosAside(hand, twos);
  Search(1, hand, nullptr);
}

// The twos set aside as plays already on the path: every two single, then (three twos) a single and
// a pair, then all of them as one play.
void TCardLot::SearchTwosAside(const TCardArray& hand, int twos) {
  TCardArray rest = hand;
  rest.RemoveValue(kTwoValue);
  TCardArray play;
  play.SetGroup(kTwoValue, 1);
  for (int k = 0; k < twos; ++k)
    PushRow(play, kSingleRow);
  SearchRest(1, rest);
  for (int k = 1; k < twos; ++k)
    Pop();  // with three twos, one single stays for the next variant
  if (twos == 2) Pop();
  play.SetGroup(kTwoValue, 2);
  PushRow(play, kPairRow);
  SearchRest(1, rest);
  Pop();
  if (twos == 3) {
    Pop();
    play.SetGroup(kTwoValue, 3);
    PushRow(play, kTripleRow);
    SearchRest(1, rest);
    Pop();
  }
}

void TCardLot::Decompose(const TCardArray& hand) {
  Reset();
  if (hand.Total() == 0) return;
  SearchWithTwos(hand);
  if (hand.CountOf(kSmallJoker) != 1 || hand.CountOf(kBigJoker) != 1) return;
  // Lots that begin with the rocket.
  SetRocket(WorkPlay);
  PushRow(WorkPlay, kRocketRow);
  TCardArray rest = hand;
  rest.RemoveValue(kSmallJoker);
  rest.RemoveValue(kBigJoker);
  if (rest.Total() > 0) {
    SearchWithTwos(rest);
  } else {
    // The rocket alone is a whole lot of a hand of the two jokers.
    Complete();
  }
  Pop();
}

// Play is on the path: a lot ends with it, or the rest of Hand is decomposed after it.
void TCardLot::ReportOrSearch(const TCardArray& hand, const TCardArray& play) {
  if (hand.Total() > play.Total()) {
    TCardArray rest = hand;
    rest.Subtract(play);
    SearchRest(1, rest);
  } else {
    Report();
  }
}

// The pattern of the target and its table row (none for the four-with-two plays), then every
// candidate of that pattern that beats the target, each followed by the lots of the rest of the hand.
// Only when none exists, and the target is no bomb or rocket: each bomb, highest first. Only when
// neither exists: the rocket.
void TCardLot::SearchBeating(const TCardArray& hand, const TCardArray& target) {
  Reset();
  Found = false;
  const TPatternCode code = target.PatternCode();
  const int row = Types.IndexOfCode(code);
  TCardTypeDef def;
  Types.GetDef(row, def);
  if (hand.Total() >= def.CardCount && hand.CountAt(1) >= def.GroupSize) {
    int cursor = 1;
    for (bool ok = FindNth(hand, def.Code, cursor); ok; ok = FindNth(hand, def.Code, ++cursor)) {
      if (target.Compare(WorkPlay) != kOtherBeats) continue;
      PushRow(WorkPlay, row);
      ReportOrSearch(hand, *LastPlay());
      Pop();
    }
  }
  if (Found || IsBombOrRocket(code)) return;
  for (int i = 1; i <= hand.ValueCount() && hand.CountAt(i) >= kBombSize; ++i) {
    WorkPlay.SetGroup(hand.ValueAt(i), kBombSize);
    PushRow(WorkPlay, kBombRow);
    ReportOrSearch(hand, *LastPlay());
    Pop();
  }
  if (Found || hand.CountOf(kSmallJoker) == 0 || hand.CountOf(kBigJoker) == 0) return;
  SetRocket(WorkPlay);
  PushRow(WorkPlay, kRocketRow);
  ReportOrSearch(hand, *LastPlay());
  Pop();
}

bool TCardLot::NoneBeats(const TCardArray& source, const TCardArray& target) {
  const TPatternCode code = target.PatternCode();
  int cursor = 1;
  for (bool ok = FindNth(source, code, cursor); ok; ok = FindNth(source, code, ++cursor)) {
    if (target.Compare(WorkPlay) == kOtherBeats) return false;
  }
  return true;
}

bool TCardLot::LacksPattern(const TCardArray& source, const TCardArray& target) {
  const TPatternCode code = target.PatternCode();
  if (IsBombOrRocket(code)) return false;
  int cursor = 1;
  return !FindNth(source, code, cursor);
}

}  // namespace landlord
