// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the card rules: classifying and comparing plays, and the lot searches over a fixed
// set of hands (dealt hands of 17 and 20 cards, and the slowest hands a search for them found: many
// pairs and triples, long runs, two or three twos, both jokers).
//
// After the per-benchmark figures a summary times every hand of the set on its own (the best of five
// runs, so that other work on the machine weighs less) and prints the median and the slowest hand of
// each search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/DeadEnds.h"
#include "rules/Deck.h"
#include "rules/HandSplitter.h"
#include "rules/Notation.h"
#include "rules/Random.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

CardTally Cards(const std::string& text) {
  CardTally cards;
  std::string error;
  ParseCards(text, cards, error);
  return cards;
}

// Legal plays of every pattern, and sets that form none.
const char* const kPlays[] = {
    "3",
    "R",
    "77",
    "222",
    "2222",
    "BR",
    "3334",
    "57757",
    "TJQKA",
    "3456789TJQKA",
    "334455",
    "5566778899",
    "555666",
    "555666777888",
    "55566678",
    "55556666",
    "3334445566",
    "5556667778899TJ",
    "333444555666789T",
    "555567",
    "55556677",
    "34",
    "JQKA2",
    "33345",
    "AAA222",
    "3334445555",
    "BA",
    "5566",
};

// The play to beat, the play offered, and whether bombs are allowed.
struct ComparisonCase {
  const char* Table;
  const char* Other;
  bool AllowBomb;
};
const ComparisonCase kComparisons[] = {
    {"55", "66", false},      {"34567", "45678", false},
    {"7777", "9999", true},   {"BR", "7777", true},
    {"55", "7777", true},     {"34567", "345678", true},
    {"3334", "555K", false},  {"55566678", "66677734", false},
    {"333345", "4444", true}, {"-", "34", false},
    {"34", "55", true},       {"555666777888", "666777888999", false},
};

// The slowest hands found for each search, by hill-climbing over hands of 17 and 20 cards.
struct Hand {
  const char* Hand;
  const char* Target;  // nullptr for a lead
};
const Hand kSlowHands[] = {
    {"3455589JQQQKKKAA2", nullptr},    {"3336899TTQKAAA222", nullptr},    {"34666778889TQQQKA222", nullptr},
    {"4555777999TTJJJKA222", nullptr}, {"333467899JQQQKA222BR", nullptr}, {"4555666999TJQKKKA222", nullptr},
    {"345556667789TTJJJKKK", nullptr}, {"3555677789JQQQKKA222", nullptr}, {"3334667778999TJJA222", nullptr},
    {"34555688999TJJJQKAAA", nullptr}, {"344568999TJKKKAAA", "3"},        {"33456668889JQKAA2", "3"},
    {"35556678999JJQ222", "3"},        {"4445566678999JQKA", "3"},        {"3444566678889JQKKKA2", "3"},
    {"345788899TTTJQKKKA2R", "3"},     {"6777889TTJQQKKKA222R", "3"},     {"345778999TJJQQQKAAAB", "3"},
    {"47778999TJJJQKAA222R", "3"},     {"345577789TTTJQQQKAAA", "3"},     {"333566678889TTJJQQQA", "3"},
    {"3444566777999TJJKAAA", "33"},    {"34445579TTTQKKKAA222", "33"},    {"34455568999TJKAAA222", "33"},
    {"3455566689TTTJQQQA22", nullptr}, {"333455678899TTTJQKAR", "3"},
};

// Targets the dealt hands answer, in turn.
const char* const kTargets[] = {"3", "22", "TTT", "33344", "34567", "334455", "77788845", "8888", "9"};
constexpr int kDealtSeeds = 25;

// Every hand of the set: three 17-card hands of each seeded deal, the first with the kept cards as a
// 20-card landlord hand too, and the slowest hands found.
std::vector<Hand> HandSet(bool leads) {
  static std::vector<std::string> texts;  // keeps the dealt hands' text alive
  if (texts.empty()) {
    Deck deck;
    deck.CreateCards();
    for (std::uint32_t seed = 1; seed <= kDealtSeeds; ++seed) {
      RandomSource().SetSeed(seed);
      deck.Shuffle();
      CardTally hands[4];
      for (int i = 0; i < 54; ++i)
        hands[i < 51 ? i % 3 : 3].AddCard(deck.NextCard()->Value());
      for (int s = 0; s < 3; ++s)
        texts.push_back(FormatCards(hands[s]));
      CardTally landlord = hands[0];
      for (int value = kLowestValue; value <= kHighestValue; ++value)
        landlord.Add(value, hands[3].CountOf(value));
      texts.push_back(FormatCards(landlord));
    }
  }
  std::vector<Hand> set;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    set.push_back({texts[i].c_str(), leads ? nullptr : kTargets[i % std::size(kTargets)]});
  }
  for (const Hand& hand : kSlowHands) {
    if ((hand.Target == nullptr) == leads) set.push_back(hand);
  }
  return set;
}

// One search of a hand into a ranked list, as a seat runs it.
class Searcher {
 public:
  Searcher() {
    Splitter.OnFound = [this](HandSplitter& sender, const LotPath& path, int) { List.Collect(sender, path); };
  }
  int Run(const CardTally& hand, const CardTally* target) {
    List.Clear();
    List.Mode = target == nullptr ? Ranking::Lead : Ranking::Beat;
    if (target == nullptr) {
      Splitter.Decompose(hand);
    } else {
      Splitter.SearchBeating(hand, *target);
    }
    return List.Count();
  }

 private:
  HandSplitter Splitter;
  RankedLots List;
};

void BM_PatternCode(benchmark::State& state) {
  std::vector<CardTally> plays;
  for (const char* play : kPlays)
    plays.push_back(Cards(play));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plays[i].PatternCode());
    if (++i == plays.size()) i = 0;
  }
}
BENCHMARK(BM_PatternCode);

void BM_Compare(benchmark::State& state) {
  std::vector<std::pair<CardTally, CardTally>> pairs;
  for (const ComparisonCase& c : kComparisons) {
    pairs.emplace_back(Cards(c.Table), Cards(c.Other));
    pairs.back().first.AllowBomb = c.AllowBomb;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pairs[i].first.Compare(pairs[i].second));
    if (++i == pairs.size()) i = 0;
  }
}
BENCHMARK(BM_Compare);

// One search per iteration, cycling through the hands given.
void BM_Search(benchmark::State& state, std::vector<Hand> hands) {
  std::vector<std::pair<CardTally, CardTally>> cards;
  for (const Hand& hand : hands)
    cards.emplace_back(Cards(hand.Hand), Cards(hand.Target ? hand.Target : "-"));
  Searcher searcher;
  std::size_t i = 0;
  for (auto _ : state) {
    // Each search is timed as the first of a round: nothing the searches before it learnt is known.
    state.PauseTiming();
    ThreadDeadEnds().Forget();
    state.ResumeTiming();
    benchmark::DoNotOptimize(searcher.Run(cards[i].first, hands[i].Target ? &cards[i].second : nullptr));
    if (++i == cards.size()) i = 0;
  }
}

void RegisterSearches() {
  benchmark::RegisterBenchmark("Decompose/AllLeads", BM_Search, HandSet(true))->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SearchBeating/AllAnswers", BM_Search, HandSet(false))
      ->Unit(benchmark::kMicrosecond);
  for (const Hand& hand : kSlowHands) {
    const std::string name = hand.Target ? std::string("SearchBeating/") + hand.Hand + "/" + hand.Target
                                         : std::string("Decompose/") + hand.Hand;
    benchmark::RegisterBenchmark(name.c_str(), BM_Search, std::vector<Hand>{hand})
        ->Unit(benchmark::kMicrosecond);
  }
}

// The best of a few runs of one search, in microseconds.
double TimeSearch(Searcher& searcher, const Hand& hand) {
  constexpr int kRuns = 5;
  const CardTally cards = Cards(hand.Hand);
  const CardTally target = Cards(hand.Target ? hand.Target : "-");
  double best = 1e12;
  for (int run = 0; run < kRuns; ++run) {
    ThreadDeadEnds().Forget();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(searcher.Run(cards, hand.Target ? &target : nullptr));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

void PrintSummary(const char* name, bool leads) {
  Searcher searcher;
  std::vector<std::pair<double, Hand>> times;
  for (const Hand& hand : HandSet(leads))
    times.emplace_back(TimeSearch(searcher, hand), hand);
  std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto& slowest = times.back();
  std::printf("%-13s %3zu hands of 17-20 cards, best of 5 runs: median %8.1f us, slowest %8.1f us (%s%s%s)\n",
              name, times.size(), times[times.size() / 2].first, slowest.first, slowest.second.Hand,
              slowest.second.Target ? " vs " : "", slowest.second.Target ? slowest.second.Target : "");
}

}  // namespace
}  // namespace landlord

int main(int argc, char** argv) {
  landlord::RegisterSearches();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  landlord::PrintSummary("Decompose", true);
  landlord::PrintSummary("SearchBeating", false);
  return 0;
}
