// SPDX-License-Identifier: GPL-3.0-or-later
// HandSplitter: the search that splits a hand into plays of the pattern table (lots).
//
// A lot is an ordered list of plays whose cards together are exactly the cards searched. The search
// is depth first over the table rows in row order, skips a candidate lower than the previous one of
// the same pattern, and prunes with an upper bound on the worth still reachable; every completed lot
// is reported through OnFound, whose handler copies what it keeps (normally into a RankedLots).
// The order in which lots are found is part of the rules: the ranked list keeps equal lots in order of
// arrival, and the computer players read its top.
//
// The search is the hot spot of the computer players, so the recursion passes tallies by value on
// the stack and allocates nothing; a candidate's pattern is known from the row it was found by.
// Below the top level, a rest in which no four and no run can be walked from its start row on (most
// rests the walk meets) is walked on bit sets of its values by count instead of a tally, step for
// step as the walk of a tally would take it (HandSplitterPairs.cpp, HandSplitterTriples.cpp).
// Once the handler sets a floor (RaiseFloor), the parts of the walk that can only lead to lots it
// refuses are left out: by the same upper bound, by the fewest plays the rest can take
// (PlayCountBound), which every lot of it has at least, and for leads by the least score its lots
// can have (ScoreBounds). Rests whose walk completes no lot are remembered for the thread
// (DeadEnds), and the answers of a large hand are walked highest-scoring first, so that a full list
// refuses more of what comes after; neither changes a lot reported or its order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/CardTally.h"
#include "rules/LotPath.h"
#include "rules/PatternTable.h"
#include "rules/PlayCountBound.h"
#include "rules/ScoreBounds.h"

namespace landlord {

class HandSplitter;
using LotFoundEvent = std::function<void(HandSplitter& sender, const LotPath& path, int worth)>;

// What a hand can supply of one pattern, both quick questions at once: whether it forms the pattern
// at all (LacksPattern is false), and the highest first value (ValueAt(1)) of a play of the pattern
// among its candidates, 0 for none. Plays of one pattern compare by their first values, so none of
// its candidates beats a play of the pattern exactly when the play's first value is at least Top.
struct PatternSupply {
  bool Forms = false;
  int Top = 0;
};

// The values a rest of the search holds once, twice and three times, as bit sets.
struct GroupSets {
  std::uint32_t Ones = 0;
  std::uint32_t Twos = 0;
  std::uint32_t Threes = 0;
};

class HandSplitter {
 public:
  // The most cards a hand holds; the path of a larger tally would not fit a stored lot.
  static constexpr int kMaxHandCards = kMostHandCards;

  HandSplitter();

  void Reset();
  void Push(const CardTally& play);
  void Pop();
  const CardTally* LastPlay() const { return WorkPath.LastPlay(); }

  // Builds in Work the next candidate of pattern Code that Source can supply, from the position that
  // Cursor names, and leaves Cursor naming it. Callers start at 1 and add 1 after each candidate.
  bool FindNth(const CardTally& source, Pattern code, int& cursor);
  // Reports every lot of Hand less Taken (may be null) that the search reaches, appended to the plays
  // already on the path, with plays from rows StartRow..31.
  void Search(int startRow, const CardTally& hand, const CardTally* taken);
  // Search from row 1, with extra variants for a hand holding two or three twos.
  void SearchWithTwos(const CardTally& hand);
  // Reset, then report lots of the whole of Hand.
  void Decompose(const CardTally& hand);
  // The same for a handler that has no use for lots worth less than LeastWorth: the floor stands
  // from the start (RaiseFloor), so the walk leaves out what leads only to those, and every lot of
  // at least that worth is reported as Decompose reports it; none below it is.
  void Decompose(const CardTally& hand, int leastWorth);
  // Reset, then report lots of Hand whose first play beats Target.
  void SearchBeating(const CardTally& hand, const CardTally& target);
  // What a ranked list would rate the best lot Decompose reports with a handler bound: 1 plus the
  // best worth, 0 when no lot is reported. Nothing is reported, and the walk leaves out every lot
  // that cannot raise the best worth, which the full walk then never changes: its pruning reads
  // only the best worth, so it walks every part that can raise it exactly as Decompose does. The
  // worth is looked for from the most the fewest-plays bound allows down, each time from a floor.
  int BestRating(const CardTally& hand);
  // BestRating(Hand) >= Rating, stopping as soon as a lot reaches it.
  bool ReachesRating(const CardTally& hand, int rating);
  // The handler refuses every lot of a worth below Worth until the next search (a full ranked list
  // refuses lots rated below its last entry). The walk then leaves out the parts that lead only to
  // such lots, even where they would raise the best worth, and every lot the handler takes is still
  // reported, in the same order: the best worth only decides what the margin below it leaves out,
  // which lies below the floor until the best worth stands the margin above the floor, and only a
  // lot the floor lets through raises it that far, the same lot as without the floor. Reset lowers
  // it again.
  // With Head, the handler also refuses a lot of exactly the floor's worth whose first play scores
  // below Head (a full list of answers refuses lots rated as its last entry whose answer scores
  // lower); the searches that fix the first play of every lot leave those out as well.
  // With Tail, the handler also refuses a lot of exactly the floor's worth whose plays score Tail or
  // more in all (a full list of leads refuses lots rated as its last entry that score as much). Where
  // no lot can be worth more than the floor, the search leaves out what can only lead to those.
  void RaiseFloor(int worth, int head = kNoFloor, int tail = kNoCeiling) {
    if (worth > Floor) {
      Floor = worth;
      FloorHead = head;
      TailCeiling = tail;
    } else if (worth == Floor) {
      if (head > FloorHead) FloorHead = head;
      if (tail < TailCeiling) TailCeiling = tail;
    }
  }
  static constexpr int kNoCeiling = 1 << 20;  // above any score
  // Source can supply no play of Target's pattern that beats Target (bombs and rocket not counted).
  bool NoneBeats(const CardTally& source, const CardTally& target);
  // Source can supply no play of Target's pattern at all, and Target is neither bomb nor rocket.
  bool LacksPattern(const CardTally& source, const CardTally& target);
  // Both of them for every play of Target's pattern: LacksPattern(Source, T) is !Forms, and
  // NoneBeats(Source, T) is T.ValueAt(1) >= Top. Walks every candidate of the pattern.
  PatternSupply SupplyOf(const CardTally& source, const CardTally& target);
  // Every value held is a two or a joker (also for an empty Source).
  static bool AllHigh(const CardTally& source);

  LotFoundEvent OnFound;
  bool Found = false;
  // Off, the search takes the ways that find the same lots sooner: the walk asks the thread's dead
  // ends (DeadEnds) before it walks a rest and tells them what it found, walks a rest that no four
  // and no run can be walked in on bit sets of its values, and walks the answers of a large hand
  // highest-scoring first. On, every rest is walked as any other, and the answers in the order
  // found: the lots reported are the same, only found slower.
  bool PlainWalk = false;

  const CardTally& Work() const { return WorkPlay; }
  const LotPath& Path() const { return WorkPath; }
  int PathWorth() const { return Worth; }
  int BestWorth() const { return Best; }
  const PatternTable& CardTypes() const { return Types; }

 private:
  // A level goes deeper only while the worth it can still reach, plus the worth on the path, exceeds
  // the best reported worth less this margin.
  static constexpr int kPruneMargin = 4;
  // A full search asks the fewest-plays bound, and the least score, only of rests this large: smaller
  // ones are walked as fast.
  static constexpr int kBoundCards = 8;
  // Rests of this many cards or fewer are walked without asking the dead ends.
  static constexpr int kWalkedAtOnce = 4;

  // The previous candidate of a Search level, as much of it as the skip compares.
  struct Previous {
    Pattern Code;
    int Top = 0;
  };

  void PushRow(const CardTally& play, int row);
  // The walk of Rest from StartRow, unless it is known to complete no lot; what it finds is learnt.
  void SearchRest(int startRow, const CardTally& rest);
  // SearchRest of a rest of Total cards holding the values of ByCount once, twice, three times and
  // more often: on bit sets where those walks take it, else on its tally, which Tally() makes only
  // then.
  template <typename MakeTally>
  void SearchCounted(int startRow, const std::array<std::uint32_t, 4>& byCount, int total,
                     const MakeTally& tally);
  // SearchRest of a rest the walks on bit sets do not take, given ViableRows of it.
  void SearchTally(int startRow, const CardTally& rest, std::uint32_t viableRows, std::uint32_t everRows);
  // The walk itself, given ViableRows of Rest.
  void WalkRest(int startRow, const CardTally& rest, std::uint32_t viableRows, std::uint32_t everRows);
  // SearchRest of a rest below the top level whose only rows from StartRow on are the pair's and the
  // single card's, read off two bit sets of values: those held twice (Pairs) and once (Singles),
  // Total cards in all. The walk of each row.
  void SearchPairsAndSingles(int startRow, std::uint32_t pairs, std::uint32_t singles, int total);
  void SearchPairRow(std::uint32_t pairs, std::uint32_t singles, int total);
  void SearchSingleRow(std::uint32_t pairs, std::uint32_t singles, int total);
  // SearchRest and WalkRest of a rest below the top level that holds a triple and no four, whose
  // only rows from StartRow on are the triple's with an attachment or without, the pair's and the
  // single card's (no run), read off its GroupSets, Total cards in all; the walk of a row of a
  // triple with an attachment of Size cards, or of groups of Size cards; and the search of what a
  // play of one of them leaves.
  void SearchTriplesAndGroups(int startRow, GroupSets rest, int total);
  void WalkTriplesAndGroups(int startRow, const GroupSets& rest, int total);
  void SearchTripleWith(int row, int size, const GroupSets& rest, int total, Previous& prev);
  void SearchGroupsOf(int row, int size, const GroupSets& rest, int total, Previous& prev);
  void SearchLeft(int row, const GroupSets& left, int total);
  // WalkRest's cuts before the rows of a level of these walks, Rows (a bit set) those the level walks:
  // true when the level is left out, or nothing more can matter.
  bool CutsLevel(const GroupSets& rest, int total, std::uint32_t rows);
  // SearchRest of a rest below the top level that no four and no run can be walked in from StartRow
  // on, given the values it holds once, twice, three times and more often, and EverRows; false, and
  // nothing searched, for any other rest.
  bool SearchOnBitSets(int startRow, const std::array<std::uint32_t, 4>& byCount, int total,
                       std::uint32_t everRows);
  // The scores of the plays on the path, or kNoFloor when one was pushed without its score.
  int PathScore() const;
  // Where every lot must be of the floor's worth: every lot of the path that Rest's lots from Rows (a
  // bit set of rows) complete scores too much for the handler.
  bool ScoreRefuses(const CardTally& rest, std::uint32_t rows) const;
  // No lot of Rest from StartRow can be worth more than the floor.
  bool FloorIsMost(const CardTally& rest, std::uint32_t everRows, int startRow) const;
  // The search of the best worth alone from a floor (only lots of at least that worth matter),
  // stopping once it reaches Goal.
  void SearchBest(const CardTally& hand, int floor, int goal);
  // The walk from here on is a best-only one from Floor, stopping once it reaches Goal, until
  // EndBestOnly; the path stays as it is.
  void StartBestOnly(int floor, int goal);
  void EndBestOnly();
  // The best worth Walk(worth), a best-only walk from that worth as floor and goal, reaches, tried
  // from Most down to Least by steps of two: the first worth some lot reaches is the best (none above
  // it was reached). kNoFloor when none is.
  template <typename Walk>
  int BestDownFrom(int most, int least, const Walk& walk);
  void SearchWhole(const CardTally& hand);
  // A completed lot on the path: the best worth, then the handler unless the floor refuses it.
  void Complete();
  // The lowest worth a lot must reach to matter: to be taken by the handler (RaiseFloor), or in a
  // best-only search to raise the best worth. Until a best-only search finds its first lot, every
  // lot above its floor matters.
  int FloorNow() const {
    if (BestOnly) return Found && Best + 1 > Floor ? Best + 1 : Floor;
    return FirstScore != kNoFloor && FirstScore < FloorHead ? Floor + 1 : Floor;
  }
  // Nothing more can matter: the best worth reached the goal of a best-only search. Only those have
  // a goal, so it is compared first: the walk asks at every step.
  bool Done() const { return Best >= Goal && Found; }
  // The lot of a rest of Total single cards of Values (a bit set) and no run, below the top level.
  void SearchSingles(std::uint32_t values, int total);
  // SearchSingles where a play left single cards alone, unless the path's worth is below the floor
  // (single cards add none).
  void LayOutSingles(std::uint32_t values, int total);
  void SearchRow(int row, const CardTally& rest, Previous& prev);
  template <char kFamily>
  void SearchRowOf(int row, const CardTally& rest, Previous& prev);
  void SearchTwosAside(const CardTally& hand, int twos);
  void Report();
  void ReportOrSearch(const CardTally& hand, const CardTally& play, int row);
  // The answers in Answers, each first on the path and followed by the lots of what it leaves.
  // From hands this large (below it the best worths cost more than they save), highest-scoring first.
  static constexpr int kReorderedCards = 15;
  void SearchAnswers(const CardTally& hand, int row);
  // The best worth of the lots of Rest after the plays on the path, kNoFloor for none.
  int BestOfRest(const CardTally& rest);
  // A play of the hand that beats the target, and what SearchAnswers works out of it.
  struct Answer {
    CardTally Play;
    int Score = 0;        // RankedLots::PlayScore
    int Place = 0;        // in the order SearchAnswers walks them
    int Best = kNoFloor;  // the best worth it leaves, where known
    bool Early = false;   // walked before an answer found after it
  };
  // The answers in the order they were found, and the order SearchAnswers walks them (indices);
  // kept to reuse their room.
  std::vector<Answer> Answers;
  std::vector<int> AnswerOrder;

  // How to find the candidates of a code; FindNth works it out at every call, so it is kept small.
  struct FindPlan {
    char Family = 0;
    int Size = 0;    // cards per value (groups, runs) or per attachment (triples, planes)
    int Length = 0;  // values of a run, triples of a plane
  };
  // What the search needs of a row, worked out once: how to find its candidates, the pattern they
  // classify as (the row's own, except that four consecutive triples are a "2D1" play once found)
  // and that pattern's row, and the worth bound for every number of cards left.
  struct RowPlan : FindPlan {
    int CardCount = 0;
    int GroupSize = 0;
    Pattern ClassifiedAs;
    int PatternRow = 0;
    // What the ranking scores a play of the row for its pattern (its weakness comes on top).
    int StrengthScore = 0;
    std::array<int, kMaxHandCards + 1> Bound{};
    // For a rest of each number of cards: the worth a play of the row and the best of what it leaves
    // can reach, the bound a candidate is pruned by; unreachable when the play takes every card.
    std::array<int, kMaxHandCards + 1> Reach{};
    // For a rest of each number of cards split into plays of this row's size or smaller: the most
    // worth the plays can add (the fewest plays hold the most worth).
    std::array<int, kMaxHandCards + 1> Fill{};
  };

  // The values the candidate of a row leaves of Rest, when the walk from that row lays them out at
  // once as single cards; 0 when it walks them.
  template <char kFamily>
  std::uint32_t SinglesLeft(const RowPlan& plan, int row, const CardTally& rest, int cursor,
                            const CardTally& candidate) const;
  void PlanRows();
  static bool PlanCandidates(Pattern code, FindPlan& plan);
  static bool PlanFamily(Pattern code, FindPlan& plan);
  static std::uint32_t GroupOrRunTops(const CardTally& source, const FindPlan& plan);
  bool FindForRow(const FindPlan& plan, const CardTally& source, int& cursor, CardTally& play) const;
  template <char kFamily>
  bool Locate(const FindPlan& plan, const CardTally& source, int& cursor, CardTally& candidate,
              int& top) const;
  template <char kFamily>
  void Build(const FindPlan& plan, int cursor, int top, CardTally& candidate) const;
  // RankedLots::PlayScore of a candidate of the row, built, whose cursor and highest value are these.
  template <char kFamily>
  static int CandidateScore(const RowPlan& plan, int cursor, int top, const CardTally& candidate);

  CardTally WorkPlay;
  LotPath WorkPath;
  int Worth = 0;
  int Best = 0;
  static constexpr int kNoFloor = -(1 << 20);  // below any worth
  static constexpr int kNoGoal = 1 << 20;       // above any worth
  int Floor = kNoFloor;
  int FloorHead = kNoFloor;
  int TailCeiling = kNoCeiling;
  // The score of the play every lot of the walk starts with, while a search fixes it; else kNoFloor.
  int FirstScore = kNoFloor;
  bool BestOnly = false;  // a best-only search: no handler is called
  long Completions = 0;   // lots completed, reported or not, since construction
  long FloorCuts = 0;     // walks left out for a floor or a score ceiling, since construction
  int Goal = kNoGoal;
  PatternTable Types;
  PlayCountBound LeastPlays{Types};
  ScoreBounds Scores;
  std::array<RowPlan, kPatternRows + 1> Plans{};
  // Bit sets of the walked rows that can have candidates in a tally, by what it holds: its number of
  // cards, its largest count, and its longest runs of values held at least once, twice, three times.
  // A row left out has no candidate there, so leaving it out changes nothing.
  void PlanRowSets();
  std::uint32_t ViableRows(int total, const std::array<std::uint32_t, 4>& byCount,
                           std::uint32_t& everRows) const;
  // The most worth lots of Rest from rows StartRow on can add, from the largest play any of them
  // can hold: every play leaves at least one card's worth out.
  int RestBound(const CardTally& rest, std::uint32_t everRows) const;
  static int GroupSplitPlays(const CardTally& rest, int startRow);
  // The same for a rest of Total cards holding Values values, of which Ones once, Twos twice and
  // Threes three times.
  static int SplitPlays(int total, int values, int ones, int twos, int threes, int startRow);
  static constexpr int kMaxCount = 4;
  std::array<std::uint32_t, kMaxHandCards + 1> RowsByTotal{};
  std::array<std::uint32_t, kMaxCount + 1> RowsByLargest{};
  // As RowsByLargest, but for a tally or any part of it: a triple with an attachment can come back
  // once a four of a kind is broken.
  std::array<std::uint32_t, kMaxCount + 1> RowsByLargestOfParts{};
  std::array<std::array<std::uint32_t, kAceValue + 1>, 4> RowsByRun{};  // [n][longest run held n times]
  std::uint32_t RunRows = 0;  // the rows of runs and planes
  // What the dead ends know Rest by: its counts, or its shape where the walk reads no more of it.
  std::uint64_t DeadEndKey(const CardTally& rest, std::uint32_t everRows) const;
};

}  // namespace landlord
