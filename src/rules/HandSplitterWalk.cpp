// SPDX-License-Identifier: GPL-3.0-or-later
// The depth-first walk of HandSplitter: the rows planned once, the rows a rest can use, and the walk of
// one level over its rows and their candidates.
#include <algorithm>
#include <cassert>
#include <vector>

#include "rules/Candidates.h"
#include "rules/DeadEnds.h"
#include "rules/HandSplitter.h"
#include "rules/HandSplitterLevel.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

const CardTally kNoCards;

constexpr int kNeverPruned = 1 << 20;  // above any worth
constexpr int kShortestRun = 5;        // cards of the smallest run: five single cards
constexpr std::uint32_t kRunValues = ((1u << (kAceValue + 1)) - 1) & ~1u;  // three to ace
// The rows of a rest that holds no four and no run: of a triple with an attachment or without, of a
// pair and of a single card.
constexpr std::uint32_t kGroupRows = 1u << kTripleWithPairRow | 1u << kTripleWithSingleRow |
                                     1u << kTripleRow | 1u << kPairRow | 1u << kSingleRow;

// The longest run of consecutive values in a bit set of values.
constexpr int CountLongestRun(std::uint32_t values) {
  int length = 0;
  for (; values != 0; values &= values >> 1)
    ++length;
  return length;
}

// The walk asks for three longest runs at every step, so they are looked up by the set of run values.
constexpr int kRunValueSets = 1 << kAceValue;  // bit sets of three to ace, shifted down to bit 0
constexpr std::array<std::uint8_t, kRunValueSets> kLongestRuns = [] {
  std::array<std::uint8_t, kRunValueSets> runs{};
  for (std::uint32_t set = 0; set < kRunValueSets; ++set)
    runs[set] = static_cast<std::uint8_t>(CountLongestRun(set));
  return runs;
}();

// Values: a bit set of values from three to ace (bit v for value v).
int LongestRun(std::uint32_t values) {
  return kLongestRuns[values >> kLowestValue];
}

// The pattern a play of the row classifies as, from a sample play of the row.
Pattern SamplePattern(const PatternRow& def) {
  const Pattern code = def.Code;
  CardTally play;
  const int second = code.Second();
  const int third = code.Third();
  switch (code.Family()) {
    case '0':
      play.SetGroup(kLowestValue, second - '0');
      break;
    case '1':
      play.SetGroup(kLowestValue, 3);
      play.Add(kLowestValue + 4, third - '0');
      break;
    case '2':
      play.SetRun(kLowestValue, second - 'A', 3);
      for (int k = 0; k < second - 'A'; ++k)
        play.Add(kLowestValue + second - 'A' + 1 + k, third - '0');
      break;
    default:
      if (code == kRocketCode) return kRocketCode;
      play.SetRun(kLowestValue, third - 'A', second - '0');
      break;
  }
  return play.PatternCode();
}

}  // namespace

// How the candidates of Code are found; false for a code without candidates ("411", "422", the
// rocket, the empty code and anything malformed).
bool HandSplitter::PlanCandidates(Pattern code, FindPlan& plan) {
  const bool valid = PlanFamily(code, plan);
  if (!valid) plan.Family = 0;
  return valid;
}

bool HandSplitter::PlanFamily(Pattern code, FindPlan& plan) {
  const int second = code.Second();
  const int third = code.Third();
  plan.Family = code.Family();
  switch (plan.Family) {
    case '0':
      plan.Size = second - '0';
      return second >= '1' && second <= '4';
    case '1':
      plan.Size = third - '0';
      return third == '1' || third == '2';
    case '2':
      plan.Length = second - 'A';
      plan.Size = third - '0';
      return second >= 'C' && second <= 'E' && (third == '1' || third == '2');
    case '9':
      // The rocket is never a candidate: the searches add it themselves.
      plan.Size = second - '0';
      plan.Length = third - 'A';
      return second >= '1' && second <= '3' && third >= 'B' && third <= 'M';
    default:
      return false;
  }
}

int HandSplitter::PathScore() const {
  const int sum = WorkPath.ScoreOfFirst(WorkPath.Count());
  return sum == LotPath::kUnknownScore ? kNoFloor : sum;
}

// A lot of the floor's worth leaves Rest in as many plays as give the worth the path lacks.
bool HandSplitter::ScoreRefuses(const CardTally& rest, std::uint32_t rows) const {
  const int path = PathScore();
  if (path == kNoFloor) return false;
  const int plays = rest.Total() - (Floor - Worth) / 2;
  return path + Scores.Least(rest, rows, plays) >= TailCeiling;
}

// The bound from the largest play first, then the fewest plays the rest can take.
bool HandSplitter::FloorIsMost(const CardTally& rest, std::uint32_t everRows, int startRow) const {
  return Worth + RestBound(rest, everRows) <= Floor ||
         Worth + 2 * (rest.Total() - LeastPlays.Fewest(rest, startRow)) <= Floor;
}

void HandSplitter::PlanRows() {
  for (int row = 1; row <= kPatternRows; ++row) {
    const PatternRow& def = Types.Row(row);
    RowPlan& plan = Plans[row];
    PlanCandidates(def.Code, plan);
    plan.CardCount = def.CardCount;
    plan.GroupSize = def.GroupSize;
    plan.ClassifiedAs = SamplePattern(def);
    plan.PatternRow = Types.IndexOfCode(plan.ClassifiedAs);
    plan.StrengthScore = RankedLots::StrengthScore(Types, plan.PatternRow);
    Scores.PlanRow(row, plan.CardCount, plan.StrengthScore);
    for (int left = 0; left <= kMaxHandCards; ++left)
      plan.Bound[left] = Types.WorthBound(left, row);
    for (int cards = 0; cards <= kMaxHandCards; ++cards) {
      const int left = cards - plan.CardCount;
      plan.Reach[cards] = left > 0 ? plan.Bound[left] + 2 * (plan.CardCount - 1) : kNeverPruned;
      const int fewestPlays = (cards + plan.CardCount - 1) / plan.CardCount;
      plan.Fill[cards] = 2 * (cards - fewestPlays);
    }
  }
  PlanRowSets();
}

bool HandSplitter::FindForRow(const FindPlan& plan, const CardTally& source, int& cursor,
                          CardTally& play) const {
  switch (plan.Family) {
    case '0':
      return FindGroup(source, plan.Size, cursor, play);
    case '1':
      return FindTripleWith(source, plan.Size, cursor, play);
    case '2':
      return FindPlane(source, plan.Length, plan.Size, cursor, play);
    case '9':
      return FindRun(source, plan.Size, plan.Length, cursor, play);
    default:
      return false;
  }
}

void HandSplitter::PlanRowSets() {
  for (int row = 1; row <= kWalkedRows; ++row) {
    const RowPlan& plan = Plans[row];
    const std::uint32_t bit = 1u << row;
    for (int cards = plan.CardCount; cards <= kMaxHandCards; ++cards)
      RowsByTotal[cards] |= bit;
    for (int count = plan.GroupSize; count <= kMaxCount; ++count) {
      // A triple with an attachment needs the first entry to be a triple exactly.
      if (plan.Family != '1' || count == 3) RowsByLargest[count] |= bit;
      RowsByLargestOfParts[count] |= bit;
    }
    // Runs need Length consecutive values held Size times; planes start with a run of triples.
    const int often = plan.Family == '9' ? plan.Size : plan.Family == '2' ? 3 : 0;
    if (often != 0) RunRows |= bit;
    for (int n = 1; n <= 3; ++n) {
      for (int run = 0; run <= kAceValue; ++run) {
        if (n != often || run >= plan.Length) RowsByRun[n][run] |= bit;
      }
    }
  }
}

// The rows with candidates in a rest of Total cards that holds the values of ByCount once, twice,
// three times and more often, and in EverRows those that can have candidates in it or in any part
// of it.
inline std::uint32_t HandSplitter::ViableRows(int total, const std::array<std::uint32_t, 4>& byCount,
                                              std::uint32_t& everRows) const {
  const int largest = byCount[3] != 0   ? kMaxCount
                      : byCount[2] != 0 ? 3
                      : byCount[1] != 0 ? 2
                      : byCount[0] != 0 ? 1
                                        : 0;
  std::uint32_t rows = RowsByTotal[total];
  if (total >= kShortestRun) {  // otherwise no run row fits; runs use three to ace
    const std::uint32_t thrice = byCount[2] | byCount[3];
    const std::uint32_t twice = byCount[1] | thrice;
    rows &= RowsByRun[1][LongestRun((byCount[0] | twice) & kRunValues)] &
            RowsByRun[2][LongestRun(twice & kRunValues)] & RowsByRun[3][LongestRun(thrice & kRunValues)];
  }
  everRows = rows & RowsByLargestOfParts[largest];
  return rows & RowsByLargest[largest];
}

// The plays of a split the fewest-plays bound counts, at most: every value as one group (a four of a
// kind as a bomb while its row is walked, else every card apart), a triple taking one single or pair
// as its attachment while the rows of a triple with one are walked.
inline int HandSplitter::GroupSplitPlays(const CardTally& rest, int startRow) {
  if (startRow > kBombRow) return rest.Total();
  int triples = 0;
  int singles = 0;
  int pairs = 0;
  for (int i = 1; i <= rest.ValueCount(); ++i) {
    const int count = rest.CountAt(i);
    triples += count == 3;
    singles += count == 1;
    pairs += count == 2;
  }
  return SplitPlays(rest.Total(), rest.ValueCount(), singles, pairs, triples, startRow);
}

int HandSplitter::SplitPlays(int total, int values, int ones, int twos, int threes, int startRow) {
  if (startRow > kBombRow) return total;
  const int attachments = (startRow <= kTripleWithSingleRow ? ones : 0) + (startRow <= kTripleWithPairRow ? twos : 0);
  return values - std::min(threes, attachments);
}

inline int HandSplitter::RestBound(const CardTally& rest, std::uint32_t everRows) const {
  if (everRows == 0) return kNoFloor;  // no lot at all
  // Rows stand by descending card count, so the first holds the largest plays.
  return Plans[__builtin_ctz(everRows)].Fill[rest.Total()];
}

// A rest none of whose parts can hold a run or a plane (EverRows has none of their rows) is walked
// alike whatever its values, so long as they keep their order and the twos and jokers stay the
// highest: the walk compares values only by their order, and tells a two or a joker apart only as
// an attachment, which it is only when nothing else is left. Such rests are known by their shape:
// the counts of the values held (three bits each, the lowest value's first), how many of them are
// twos or jokers, and the lowest bit set. Any other rest is known by its counts, whose lowest four
// bits stay clear (no card has value 0), so the two kinds of key never meet.
std::uint64_t HandSplitter::DeadEndKey(const CardTally& rest, std::uint32_t everRows) const {
  if ((everRows & RunRows) != 0) return rest.PackedCounts();
  const int high = (rest.CountOf(kTwoValue) != 0) + rest.CountOf(kSmallJoker) + rest.CountOf(kBigJoker);
  return rest.CountsInOrder() << 3 | static_cast<std::uint64_t>(high) << 1 | 1;
}

// A level is left out when nothing below it can matter: every lot of it falls below the floor (the
// bound is a true upper bound of the worth below), or a best-only search has reached its goal. Leaving
// the level out changes nothing else, as the candidates' skip compares candidates of one level only.
// Single cards alone are laid out at once; otherwise each row with candidates is walked, unless the
// bound refuses it at once.
void HandSplitter::SearchRest(int startRow, const CardTally& rest) {
  SearchCounted(startRow, rest.ValuesByCountWithout(kNoCards), rest.Total(),
                [&rest]() -> const CardTally& { return rest; });
}

template <typename MakeTally>
inline void HandSplitter::SearchCounted(int startRow, const std::array<std::uint32_t, 4>& byCount, int total,
                                        const MakeTally& tally) {
  std::uint32_t everRows = 0;
  const std::uint32_t rows = ViableRows(total, byCount, everRows);
  if (!SearchOnBitSets(startRow, byCount, total, everRows)) SearchTally(startRow, tally(), rows, everRows);
}

void HandSplitter::SearchTally(int startRow, const CardTally& rest, std::uint32_t viableRows,
                               std::uint32_t everRows) {
  // Every play holds a card, so a lot of more cards than a hand holds would not fit a stored lot.
  if (WorkPath.Count() + rest.Total() > kMaxHandCards || startRow > kWalkedRows) return;
  // A path worth more than the best less the margin always completes its lot of single cards. At the
  // top level the walk skips no candidate, so it is not the walk below it. A rest of a few cards is
  // walked as fast as it is looked up.
  const int deficit = Best - kPruneMargin - Worth;
  if (deficit < 0 || rest.Total() <= kWalkedAtOnce || WorkPath.Empty() || Done() || PlainWalk) {
    return WalkRest(startRow, rest, viableRows, everRows);
  }
  DeadEnds& deadEnds = ThreadDeadEnds();
  const std::uint64_t key = DeadEndKey(rest, everRows);
  if (deadEnds.Known(key, startRow, deficit)) return;
  const long completed = Completions;
  const long cuts = FloorCuts;
  WalkRest(startRow, rest, viableRows, everRows);
  if (Completions == completed && FloorCuts == cuts) deadEnds.Learn(key, startRow, deficit);
}

// The walks on bit sets take the rest at once, as the only rows from the start row on are theirs.
bool HandSplitter::SearchOnBitSets(int startRow, const std::array<std::uint32_t, 4>& byCount, int total,
                                   std::uint32_t everRows) {
  if (WorkPath.Empty() || PlainWalk || total == 0 || byCount[3] != 0) return false;
  if ((everRows & ~0u << std::max(startRow, 1) & ~kGroupRows) != 0) return false;
  if (byCount[2] == 0) {
    SearchPairsAndSingles(startRow, byCount[1], byCount[0], total);
  } else {
    SearchTriplesAndGroups(startRow, {byCount[0], byCount[1], byCount[2]}, total);
  }
  return true;
}

void HandSplitter::WalkRest(int startRow, const CardTally& rest, std::uint32_t viableRows, std::uint32_t everRows) {
  const std::uint32_t from = ~0u << std::max(startRow, 1);
  const std::uint32_t rows = viableRows & from;
  const int floor = FloorNow();
  if (Done()) return;
  if (Worth + RestBound(rest, everRows & from) < floor) {
    ++FloorCuts;
    return;
  }
  // Once a floor stands, a level none of whose lots can reach it is left out (the bound is loose
  // enough to hold for every lot, and the same rests come back at every search). Rows that can have
  // no candidate below this level play no part in its lots, so the bound starts at the first that can.
  if (floor > kNoFloor && (BestOnly || rest.Total() >= kBoundCards)) {
    // The most plays a lot may have to reach the floor. Every value as one group is a split, so the
    // bound cannot refuse a level that may have that many plays (with the bomb's row still walked).
    const int mostPlays = rest.Total() - (floor - Worth + 1) / 2;
    const int start = __builtin_ctz(everRows & from);
    if (mostPlays < GroupSplitPlays(rest, start) && LeastPlays.Fewest(rest, start) > mostPlays) {
      ++FloorCuts;
      return;
    }
  }
  // Only where no lot of Rest can be worth more than the floor: the handler takes those whatever
  // they score.
  if (TailCeiling != kNoCeiling && rest.Total() >= kBoundCards && ScoreRefuses(rest, everRows & from) &&
      FloorIsMost(rest, everRows & from, __builtin_ctz(everRows & from))) {
    ++FloorCuts;
    return;
  }
  if (!WorkPath.Empty() && rest.CountAt(1) == 1 && rows == 1u << kSingleRow)
    return SearchSingles(rest.ValuesHeldAtLeast(1), rest.Total());
  Previous prev;  // persists across the rows of this level
  for (std::uint32_t left = rows; left != 0; left &= left - 1) {
    const int row = __builtin_ctz(left);
    // A row the bound refuses before its first candidate is not walked (SearchRow would end it there).
    if (Plans[row].Reach[rest.Total()] + Worth <= Best - kPruneMargin) continue;
    SearchRow(row, rest, prev);
    if (Done()) return;
  }
}

// Single cards only, and no run: the single-card row walks them from the highest down, and below the
// top level every lower first card is skipped after the highest, so the walk reports exactly one
// lot, unless the bound prunes it at once (single cards add no worth, so the bound is the same at
// every step of the walk).
void HandSplitter::SearchSingles(std::uint32_t values, int total) {
  const RowPlan& plan = Plans[kSingleRow];
  if (total > 1 && plan.Bound[total - 1] + Worth <= Best - kPruneMargin) return;
  for (std::uint32_t left = values; left != 0;) {
    const int value = HighestValue(left);
    left &= ~(1u << value);
    WorkPath.NextSlot().SetSingle(value);
    WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + CardTally::CardWeakness(value));
  }
  Complete();
  WorkPath.Pop(total);
}

// A rest of single cards is laid out at once when no run row from the candidate's on fits it
// (SearchRest). A group leaves single cards only when it takes the only larger count there is.
template <char kFamily>
inline std::uint32_t HandSplitter::SinglesLeft(const RowPlan& plan, int row, const CardTally& rest, int cursor,
                                               const CardTally& candidate) const {
  std::uint32_t values = 0;
  if constexpr (kFamily == '0') {
    const int largest = cursor == 1 ? std::max(rest.CountAt(1) - plan.Size, rest.CountAt(2)) : rest.CountAt(1);
    if (largest > 1) return 0;
    values = rest.ValuesHeldAtLeast(1);
    if (rest.CountAt(cursor) == plan.Size) values &= ~(1u << rest.ValueAt(cursor));
  } else {
    values = rest.SinglesWithout(candidate);
    if (values == 0) return 0;
  }
  const int left = rest.Total() - plan.CardCount;
  std::uint32_t rows = RowsByTotal[left] & RowsByLargest[1] & ~0u << row;
  if (left >= kShortestRun) rows &= RowsByRun[1][LongestRun(values & kRunValues)];
  return rows == 1u << kSingleRow ? values : 0;
}

// The rows of one family are walked alike, so the walk of a row is made for each family: the many
// candidates of a row then ask nothing of its family.
void HandSplitter::SearchRow(int row, const CardTally& rest, Previous& prev) {
  switch (Plans[row].Family) {
    case '0':
      return SearchRowOf<'0'>(row, rest, prev);
    case '1':
      return SearchRowOf<'1'>(row, rest, prev);
    case '2':
      return SearchRowOf<'2'>(row, rest, prev);
    case '9':
      return SearchRowOf<'9'>(row, rest, prev);
    default:
      return;
  }
}

// A row whose plays are larger than the rest, or need a bigger group, has no candidate. A candidate
// lower than the previous one of the same pattern is skipped below the top level: the lot with the
// higher one first was already walked. A candidate that leaves cards goes deeper while the bound
// allows; the first candidate that the bound refuses ends the row. The bound is the same for every
// candidate until a lot raises the best worth, so SearchRest does not walk a row it refuses at the
// start. A candidate that takes every card completes a lot.
// Candidates are built in the path's next slot, where the push leaves them, and only once they
// are neither skipped nor pruned: every candidate of a row holds the row's number of cards.
template <char kFamily>
void HandSplitter::SearchRowOf(int row, const CardTally& rest, Previous& prev) {
  const RowPlan& plan = Plans[row];
  if (rest.Total() < plan.CardCount || rest.CountAt(1) < plan.GroupSize) return;
  const int left = rest.Total() - plan.CardCount;
  const int worth = 2 * (plan.CardCount - 1);
  const int reach = plan.Reach[rest.Total()];
  CardTally& candidate = WorkPath.NextSlot();
  int cursor = 1;
  int top = 0;
  for (bool ok = Locate<kFamily>(plan, rest, cursor, candidate, top); ok;
       ok = Locate<kFamily>(plan, rest, ++cursor, candidate, top)) {
    if (!WorkPath.Empty() && prev.Code == plan.ClassifiedAs && prev.Top > top) {
      // The triples of a triple with one come highest first (each holds three cards exactly, as no
      // rest with a four walks the row), so every candidate after a skipped one is skipped too.
      if constexpr (kFamily == '1') {
        assert(rest.CountAt(1) == 3);
        return;
      }
      // Groups stand by count, the highest value first within a count: every later entry of this
      // count is lower still, so the row goes on from the first entry of a lower count.
      if constexpr (kFamily == '0') cursor = ValuesIn(rest.ValuesHeldAtLeast(rest.CountAt(cursor)));
      continue;
    }
    if (reach + Worth <= Best - kPruneMargin) return;
    Build<kFamily>(plan, cursor, top, candidate);
    assert(candidate.PatternCode() == plan.ClassifiedAs && candidate.Total() == plan.CardCount);
    WorkPath.PushSlot(plan.PatternRow, CandidateScore<kFamily>(plan, cursor, top, candidate));
    Worth += worth;
    if (left == 0) {
      Complete();
    } else if (const std::uint32_t singles = SinglesLeft<kFamily>(plan, row, rest, cursor, candidate)) {
      // What SearchRest would do with the rest: its bound is that of single cards, which add no worth.
      LayOutSingles(singles, left);
    } else {
      // What SearchRest does with the rest, read off its counts at once: its tally is made only for
      // a rest the walks on bit sets do not take.
      SearchCounted(row, rest.ValuesByCountWithout(candidate), left, [&] {
        CardTally next = rest;
        if constexpr (kFamily == '0') {
          next.TakeFromEntry(cursor, plan.Size);  // the cursor of a group is its entry
        } else if constexpr (kFamily == '1') {
          TakeTripleWith(next, plan.Size, cursor);
        } else {
          next.Subtract(candidate);
        }
        return next;
      });
    }
    prev = {plan.ClassifiedAs, top};
    WorkPath.Pop();
    Worth -= worth;
    if (Done()) return;
  }
}

// The candidate at Cursor and its highest value. Groups and runs are only located here; the
// two-part patterns are built, as finding them is building them.
template <char kFamily>
inline bool HandSplitter::Locate(const FindPlan& plan, const CardTally& source, int& cursor,
                                 CardTally& candidate, int& top) const {
  bool found = false;
  if constexpr (kFamily == '0') {
    found = LocateGroup(source, plan.Size, cursor);
    if (found) top = source.ValueAt(cursor);
  } else if constexpr (kFamily == '9') {
    found = LocateRun(source, plan.Size, plan.Length, cursor);
    top = cursor + plan.Length - 1;
  } else {
    found = kFamily == '1' ? FindTripleWith(source, plan.Size, cursor, candidate)
                           : FindPlane(source, plan.Length, plan.Size, cursor, candidate);
    if (found) top = candidate.ValueAt(1);
  }
  return found;
}

// A group's weakness is that of its value, a run's that of the middle of its values (rounded toward
// the lower value, as the weakness rounds up); the two-part plays are weighed card by card.
template <char kFamily>
inline int HandSplitter::CandidateScore(const RowPlan& plan, int cursor, int top, const CardTally& candidate) {
  if constexpr (kFamily == '0') return plan.StrengthScore + CardTally::CardWeakness(top);
  if constexpr (kFamily == '9') return plan.StrengthScore + CardTally::CardWeakness((cursor + top) / 2);
  return plan.StrengthScore + candidate.Weakness();
}

template <char kFamily>
inline void HandSplitter::Build(const FindPlan& plan, int cursor, int top, CardTally& candidate) const {
  if constexpr (kFamily == '0') candidate.SetGroup(top, plan.Size);
  if constexpr (kFamily == '9') candidate.SetRun(cursor, plan.Length, plan.Size);
}

}  // namespace landlord
