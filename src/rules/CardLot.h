// SPDX-License-Identifier: GPL-3.0-or-later
// TCardLot: the search that splits a hand into plays of the pattern table (lots).
//
// A lot is an ordered list of plays whose cards together are exactly the cards searched. The search
// is depth first over the table rows in row order, skips a candidate lower than the previous one of
// the same pattern, and prunes with an upper bound on the worth still reachable; every completed lot
// is reported through OnFound, whose handler copies what it keeps (normally into a TCardLotList).
// The order in which lots are found is part of the rules: the ranked list keeps equal lots in order of
// arrival, and the computer players read its top.
//
// The search is the hot spot of the computer players, so the recursion passes tallies by value on
// the stack and allocates nothing; a candidate's pattern is known from the row it was found by.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "rules/CardArray.h"
#include "rules/CardType.h"
#include "rules/LotPath.h"

namespace landlord {

class TCardLot;
using TLotFoundEvent = std::function<void(TCardLot& sender, const TLotPath& path, int worth)>;

class TCardLot {
 public:
  // The most cards a hand holds; the path of a larger tally would not fit a stored lot.
  static constexpr int kMaxHandCards = 20;

  TCardLot();

  void Reset();
  void Push(const TCardArray& play);
  void Pop();
  const TCardArray* LastPlay() const { return LotPath.LastPlay(); }

  // Builds in Work the next candidate of pattern Code that Source can supply, from the position that
  // Cursor names, and leaves Cursor naming it. Callers start at 1 and add 1 after each candidate.
  bool FindNth(const TCardArray& source, TPatternCode code, int& cursor);
  // Reports every lot of Hand less Taken (may be null) that the search reaches, appended to the plays
  // already on the path, with plays from rows StartRow..31.
  void Search(int startRow, const TCardArray& hand, const TCardArray* taken);
  // Search from row 1, with extra variants for a hand holding two or three twos.
  void SearchWithTwos(const TCardArray& hand);
  // Reset, then report lots of the whole of Hand.
  void Decompose(const TCardArray& hand);
  // Reset, then report lots of Hand whose first play beats Target.
  void SearchBeating(const TCardArray& hand, const TCardArray& target);
  // Source can supply no play of Target's pattern that beats Target (bombs and rocket not counted).
  bool NoneBeats(const TCardArray& source, const TCardArray& target);
  // Source can supply no play of Target's pattern at all, and Target is neither bomb nor rocket.
  bool LacksPattern(const TCardArray& source, const TCardArray& target);
  // Every value held is a two or a joker (also for an empty Source).
  static bool AllHigh(const TCardArray& source);

  TLotFoundEvent OnFound;
  bool Found = false;

  const TCardArray& Work() const { return WorkPlay; }
  const TLotPath& Path() const { return LotPath; }
  int PathWorth() const { return Worth; }
  int BestWorth() const { return Best; }
  const TCardType& CardTypes() const { return Types; }

 private:
  // The previous candidate of a Search level, as much of it as the skip compares.
  struct TPrevious {
    TPatternCode Code;
    int Top = 0;
  };

  void PushRow(const TCardArray& play, int row);
  void SearchRest(int startRow, const TCardArray& rest);
  void SearchSingles(const TCardArray& rest);
  void SearchRow(int row, const TCardArray& rest, TPrevious& prev);
  void SearchTwosAside(const TCardArray& hand, int twos);
  void Report();
  void ReportOrSearch(const TCardArray& hand, const TCardArray& play);

  // How to find the candidates of a code; FindNth works it out at every call, so it is kept small.
  struct TFindPlan {
    char Family = 0;
    int Size = 0;    // cards per value (groups, runs) or per attachment (triples, planes)
    int Length = 0;  // values of a run, triples of a plane
  };
  // What the search needs of a row, worked out once: how to find its candidates, the pattern they
  // classify as (the row's own, except that four consecutive triples are a "2D1" play once found)
  // and that pattern's row, and the worth bound for every number of cards left.
  struct TRowPlan : TFindPlan {
    int CardCount = 0;
    int GroupSize = 0;
    TPatternCode Pattern;
    int PatternRow = 0;
    std::array<int, kMaxHandCards + 1> Bound{};
    // For a rest of each number of cards: the worth a play of the row and the best of what it leaves
    // can reach, the bound a candidate is pruned by; unreachable when the play takes every card.
    std::array<int, kMaxHandCards + 1> Reach{};
  };

  void PlanRows();
  static bool PlanCandidates(TPatternCode code, TFindPlan& plan);
  static bool PlanFamily(TPatternCode code, TFindPlan& plan);
  bool FindForRow(const TFindPlan& plan, const TCardArray& source, int& cursor, TCardArray& play) const;
  bool Locate(const TFindPlan& plan, const TCardArray& source, int& cursor, TCardArray& candidate,
              int& top) const;
  void Build(const TFindPlan& plan, int cursor, int top, TCardArray& candidate) const;

  TCardArray WorkPlay;
  TLotPath LotPath;
  int Worth = 0;
  int Best = 0;
  TCardType Types;
  std::array<TRowPlan, kCardTypeRows + 1> Plans{};
  // Bit sets of the walked rows that can have candidates in a tally, by what it holds: its number of
  // cards, its largest count, and its longest runs of values held at least once, twice, three times.
  // A row left out has no candidate there, so leaving it out changes nothing.
  void PlanRowSets();
  std::uint32_t ViableRows(const TCardArray& rest) const;
  static constexpr int kMaxCount = 4;
  std::array<std::uint32_t, kMaxHandCards + 1> RowsByTotal{};
  std::array<std::uint32_t, kMaxCount + 1> RowsByLargest{};
  std::array<std::array<std::uint32_t, kAceValue + 1>, 4> RowsByRun{};  // [n][longest run held n times]
};

}  // namespace landlord
