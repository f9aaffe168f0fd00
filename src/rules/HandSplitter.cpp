// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/HandSplitter.h"

#include <algorithm>
#include <bit>

#include "rules/Candidates.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

constexpr int kBombSize = 4;

bool IsBombOrRocket(Pattern code) {
  return code == kRocketCode || code == kBombCode;
}

void SetRocket(CardTally& play) {
  play.SetGroup(kSmallJoker, 1);
  play.Add(kBigJoker, 1);
}

}  // namespace

HandSplitter::HandSplitter() {
  PlanRows();
  Reset();
}

void HandSplitter::Reset() {
  WorkPath.Clear();
  WorkPlay.Clear();
  Worth = 0;
  Best = 0;
  Floor = kNoFloor;
  FloorHead = kNoFloor;
  TailCeiling = kNoCeiling;
  FirstScore = kNoFloor;
}

void HandSplitter::Push(const CardTally& play) {
  WorkPath.Push(play);
  Worth += play.Worth();
}

void HandSplitter::PushRow(const CardTally& play, int row) {
  const int classified = row >= 1 && row <= kPatternRows ? Plans[row].PatternRow : LotPath::kUnknownRow;
  WorkPath.Push(play, classified, RankedLots::PlayScore(Types, play, classified));
  Worth += play.Worth();
}

void HandSplitter::Pop() {
  if (WorkPath.Empty()) return;
  Worth -= WorkPath.LastPlay()->Worth();
  WorkPath.Pop();
}

bool HandSplitter::AllHigh(const CardTally& source) {
  return landlord::AllHigh(source);
}

bool HandSplitter::FindNth(const CardTally& source, Pattern code, int& cursor) {
  FindPlan plan;
  const bool found = PlanCandidates(code, plan) && FindForRow(plan, source, cursor, WorkPlay);
  // Every finder builds the whole candidate, so Work is only cleared when there is none.
  if (!found) WorkPlay.Clear();
  return found;
}

void HandSplitter::Search(int startRow, const CardTally& hand, const CardTally* taken) {
  CardTally rest = hand;
  if (taken != nullptr) rest.Subtract(*taken);
  SearchRest(startRow, rest);
}

void HandSplitter::Complete() {
  ++Completions;
  if (BestOnly) {
    Found = true;
    if (Worth > Best) Best = Worth;
    return;
  }
  // The best worth counts every lot completed, reported or not: the margin reads it.
  if (OnFound && Worth > Best) Best = Worth;
  if (Worth >= FloorNow()) Report();
}

// The best-only search from a floor: only lots of at least Floor's worth matter, and the search
// stops at the first lot that reaches Goal.
void HandSplitter::SearchBest(const CardTally& hand, int floor, int goal) {
  Reset();
  StartBestOnly(floor, goal);
  SearchWhole(hand);
  EndBestOnly();
}

void HandSplitter::StartBestOnly(int floor, int goal) {
  Best = 0;
  Found = false;
  Floor = floor;
  FloorHead = kNoFloor;
  TailCeiling = kNoCeiling;
  FirstScore = kNoFloor;
  BestOnly = true;
  Goal = goal;
}

void HandSplitter::EndBestOnly() {
  BestOnly = false;
  Goal = kNoGoal;
}

// A lot below the floor may still be completed on the way: only one that reaches it counts.
template <typename Walk>
int HandSplitter::BestDownFrom(int most, int least, const Walk& walk) {
  for (int worth = most; worth >= least; worth -= 2) {
    walk(worth);
    if (Found && Best >= worth) return Best;
  }
  return kNoFloor;
}

// From the most worth any lot can have down, a search from each worth as its floor: the first worth
// some lot reaches is the best (none above it was reached), and a search from a high floor leaves out
// nearly everything below it. Only the margin of the bound could leave a lot out, and it never leaves
// out one that can raise the best worth.
int HandSplitter::BestRating(const CardTally& hand) {
  if (hand.Total() == 0 || hand.Total() > kMaxHandCards) {
    SearchBest(hand, kNoFloor, kNoGoal);
    return Found ? 1 + Best : 0;
  }
  // Every lot of Hand is a split into at least the fewest plays it can take.
  const int best = BestDownFrom(2 * (hand.Total() - LeastPlays.FewestOfHand(hand)), 0,
                                [&](int worth) { SearchBest(hand, worth, worth); });
  return best == kNoFloor ? 0 : 1 + best;
}

// The search from the rating's worth as its floor leaves out only what cannot reach it.
bool HandSplitter::ReachesRating(const CardTally& hand, int rating) {
  SearchBest(hand, rating - 1, rating - 1);
  return Found && 1 + Best >= rating;
}

void HandSplitter::Report() {
  if (!OnFound) return;
  OnFound(*this, WorkPath, Worth);
  Found = true;
}

void HandSplitter::SearchWithTwos(const CardTally& hand) {
  const int twos = hand.CountOf(kTwoValue);
  if (twos == 2 || twos == 3) SearchTwosAside(hand, twos);
  Search(1, hand, nullptr);
}

// The twos set aside as plays already on the path: every two single, then (three twos) a single and
// a pair, then all of them as one play.
void HandSplitter::SearchTwosAside(const CardTally& hand, int twos) {
  CardTally rest = hand;
  rest.RemoveValue(kTwoValue);
  CardTally play;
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

void HandSplitter::Decompose(const CardTally& hand) {
  Reset();
  SearchWhole(hand);
}

void HandSplitter::Decompose(const CardTally& hand, int leastWorth) {
  Reset();
  RaiseFloor(leastWorth);
  SearchWhole(hand);
}

// The lots of the twos set aside and of the rocket laid down first, from where the caller left the
// search's state.
void HandSplitter::SearchWhole(const CardTally& hand) {
  if (hand.Total() == 0) return;
  SearchWithTwos(hand);
  if (hand.CountOf(kSmallJoker) != 1 || hand.CountOf(kBigJoker) != 1) return;
  // Lots that begin with the rocket.
  SetRocket(WorkPlay);
  PushRow(WorkPlay, kRocketRow);
  CardTally rest = hand;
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

// Play of Row goes first on the path: a lot ends with it, or the rest of Hand is decomposed after it.
void HandSplitter::ReportOrSearch(const CardTally& hand, const CardTally& play, int row) {
  PushRow(play, row);
  FirstScore = WorkPath.Score(WorkPath.Count());
  if (hand.Total() > play.Total()) {
    CardTally rest = hand;
    rest.Subtract(play);
    SearchRest(1, rest);
  } else {
    Report();
  }
  FirstScore = kNoFloor;
  Pop();
}

// The pattern of the target and its table row (none for the four-with-two plays), then every
// candidate of that pattern that beats the target, each followed by the lots of the rest of the hand.
// Only when none exists, and the target is no bomb or rocket: each bomb, highest first. Only when
// neither exists: the rocket.
void HandSplitter::SearchBeating(const CardTally& hand, const CardTally& target) {
  Reset();
  Found = false;
  const Pattern code = target.PatternCode();
  const int row = Types.IndexOfCode(code);
  PatternRow def;
  Types.GetDef(row, def);
  if (hand.Total() >= def.CardCount && hand.CountAt(1) >= def.GroupSize) {
    Answers.clear();
    int cursor = 1;
    for (bool ok = FindNth(hand, def.Code, cursor); ok; ok = FindNth(hand, def.Code, ++cursor)) {
      if (target.Compare(WorkPlay) == Comparison::OtherBeats) Answers.push_back({WorkPlay});
    }
    SearchAnswers(hand, row);
  }
  if (Found || IsBombOrRocket(code)) return;
  for (int i = 1; i <= hand.ValueCount() && hand.CountAt(i) >= kBombSize; ++i) {
    WorkPlay.SetGroup(hand.ValueAt(i), kBombSize);
    ReportOrSearch(hand, WorkPlay, kBombRow);
  }
  if (Found || hand.CountOf(kSmallJoker) == 0 || hand.CountOf(kBigJoker) == 0) return;
  SetRocket(WorkPlay);
  ReportOrSearch(hand, WorkPlay, kRocketRow);
}

// The answers are walked in order of their score, the highest first, each from the best worth that
// the answers before it in their own order leave: what a full list takes is then found first, and it
// refuses more of the rest. An answer's lots are walked as in that order (the walk reads the best
// worth only, and its floor only leaves out lots the list refuses), and lots of answers that score
// differently never rank as equal, so the list ends as in that order. Answers of one score keep it.
void HandSplitter::SearchAnswers(const CardTally& hand, int row) {
  const int count = static_cast<int>(Answers.size());
  bool ordered = true;  // the answers already stand highest-scoring first
  for (int i = 0; i < count; ++i) {
    Answers[i].Score = RankedLots::PlayScore(Types, Answers[i].Play, Plans[row].PatternRow);
    if (i > 0 && Answers[i].Score > Answers[i - 1].Score) ordered = false;
  }
  if (ordered || hand.Total() < kReorderedCards || !OnFound || PlainWalk) {
    for (const Answer& answer : Answers)
      ReportOrSearch(hand, answer.Play, row);
    return;
  }
  AnswerOrder.resize(count);
  for (int i = 0; i < count; ++i)
    AnswerOrder[i] = i;
  std::stable_sort(AnswerOrder.begin(), AnswerOrder.end(),
                   [this](int a, int b) { return Answers[a].Score > Answers[b].Score; });
  // The best worth each answer leaves, in the order found: worked out here for an answer walked after
  // a later one, else read off once it is walked (the best worth then, which holds as much). One that
  // the fewest-plays bound keeps below the best worth known before it changes nothing.
  for (int k = 0; k < count; ++k)
    Answers[AnswerOrder[k]].Place = k;
  int laterFirst = count;  // the first place in the walk of an answer found after I
  for (int i = count - 1; i >= 0; --i) {
    Answers[i].Early = laterFirst < Answers[i].Place;
    laterFirst = std::min(laterFirst, Answers[i].Place);
  }
  int known = Best;  // at most the best worth before answer I
  for (Answer& answer : Answers) {
    // A whole hand's answer raises no best worth.
    if (!answer.Early || hand.Total() == answer.Play.Total()) continue;
    CardTally rest = hand;
    rest.Subtract(answer.Play);
    const int most = 2 * (answer.Play.Total() - 1) + 2 * (rest.Total() - LeastPlays.Fewest(rest, 1));
    if (most <= known) continue;
    PushRow(answer.Play, row);
    answer.Best = BestOfRest(rest);
    Pop();
    known = std::max(known, answer.Best);
  }
  const int start = Best;
  int best = Best;
  for (const int i : AnswerOrder) {
    Best = start;
    for (int j = 0; j < i; ++j)
      Best = std::max(Best, Answers[j].Best);
    ReportOrSearch(hand, Answers[i].Play, row);
    Answers[i].Best = std::max(Answers[i].Best, Best);
    best = std::max(best, Best);
  }
  Best = best;
}

// The best worth of the lots Search(1, Rest) reports after the path, by best-only searches from the
// most the fewest-plays bound allows down, as BestRating; the search's own state is kept.
int HandSplitter::BestOfRest(const CardTally& rest) {
  const int savedBest = Best;
  const int savedFloor = Floor;
  const int savedHead = FloorHead;
  const int savedCeiling = TailCeiling;
  const int savedFirst = FirstScore;
  const bool savedFound = Found;
  const int result =
      BestDownFrom(Worth + 2 * (rest.Total() - LeastPlays.Fewest(rest, 1)), Worth, [&](int worth) {
        StartBestOnly(worth, worth);
        SearchRest(1, rest);
      });
  EndBestOnly();
  Best = savedBest;
  Floor = savedFloor;
  FloorHead = savedHead;
  TailCeiling = savedCeiling;
  FirstScore = savedFirst;
  Found = savedFound;
  return result;
}

bool HandSplitter::NoneBeats(const CardTally& source, const CardTally& target) {
  const Pattern code = target.PatternCode();
  int cursor = 1;
  for (bool ok = FindNth(source, code, cursor); ok; ok = FindNth(source, code, ++cursor)) {
    if (target.Compare(WorkPlay) == Comparison::OtherBeats) return false;
  }
  return true;
}

bool HandSplitter::LacksPattern(const CardTally& source, const CardTally& target) {
  const Pattern code = target.PatternCode();
  if (IsBombOrRocket(code)) return false;
  int cursor = 1;
  return !FindNth(source, code, cursor);
}

// The first values of the candidates of a group or a run, as a bit set: the values held at least
// Size times, and the tops of Length such values in a row below the two.
std::uint32_t HandSplitter::GroupOrRunTops(const CardTally& source, const FindPlan& plan) {
  const std::uint32_t held = source.ValuesHeldAtLeast(plan.Size);
  if (plan.Family == '0') return held;
  const std::uint32_t belowTwo = held & ((1u << kTwoValue) - 1);
  std::uint32_t tops = belowTwo;
  for (int k = 1; k < plan.Length; ++k)
    tops &= belowTwo << k;
  return tops;
}

// Every candidate of the pattern, as NoneBeats and LacksPattern find them, planned once; a group's
// and a run's are read off the counts.
PatternSupply HandSplitter::SupplyOf(const CardTally& source, const CardTally& target) {
  const Pattern code = target.PatternCode();
  PatternSupply supply;
  supply.Forms = IsBombOrRocket(code);
  FindPlan plan;
  if (!PlanCandidates(code, plan)) return supply;
  if (plan.Family == '0' || plan.Family == '9') {
    const std::uint32_t tops = GroupOrRunTops(source, plan);
    supply.Forms = supply.Forms || tops != 0;
    supply.Top = tops == 0 ? 0 : static_cast<int>(std::bit_width(tops)) - 1;
    return supply;
  }
  for (int cursor = 1; FindForRow(plan, source, cursor, WorkPlay); ++cursor) {
    supply.Forms = true;
    // Only a candidate that is a play of the pattern compares with one by its first value.
    const int first = WorkPlay.ValueAt(1);
    if (first > supply.Top && WorkPlay.PatternCode() == code) supply.Top = first;
  }
  return supply;
}

}  // namespace landlord
