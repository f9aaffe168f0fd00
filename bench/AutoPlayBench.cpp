// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's speed: one AutoPlay decision over positions taken from selfplay games, and
// whole selfplay rounds.
//
// Decisions are timed one by one (the position is laid out before the clock starts), so that the
// median, the 99th percentile and the slowest decision can be reported: a slow turn is felt at the
// table even when the mean is small.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/RoundDriver.h"
#include "rules/HandSplitter.h"
#include "rules/Random.h"
#include "rules/RankedLots.h"
#include "seats/ComputerPlayer.h"
#include "sim/Decide.h"
#include "sim/HeadlessScreen.h"
#include "sim/Selfplay.h"

namespace landlord::sim {
namespace {

constexpr std::uint32_t kCorpusSeed = 20240601;
constexpr int kCorpusRounds = 200;
constexpr int kRoundsPerGame = 20;

// Keeps the position before every turn of a game.
class CorpusObserver final : public HeadlessObserver {
 public:
  void TurnStarting(RoundDriver& driver, int seat) override {
    DecidePosition position;
    position.Seat = seat;
    position.Landlord = driver.Round().LandSeat;
    position.Owner = driver.Round().TableOwner;
    position.TablePlay.Assign(driver.Round().TablePlay);
    for (int s = 1; s <= kSeatCount; ++s)
      position.Hands[s].Assign(driver.Table().Hand(s).CardArray());
    Positions.push_back(position);
  }

  std::vector<DecidePosition> Positions;
};

const std::vector<DecidePosition>& Corpus() {
  static const std::vector<DecidePosition> corpus = [] {
    CorpusObserver observer;
    PlayHeadlessGame(kCorpusRounds, kCorpusSeed, &observer);
    return observer.Positions;
  }();
  return corpus;
}

double Percentile(std::vector<double> sorted, double fraction) {
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

// One pass over the corpus per repetition; each iteration is one decision.
void BM_AutoPlayDecision(benchmark::State& state) {
  const std::vector<DecidePosition>& corpus = Corpus();
  Decider decider;
  std::vector<double> micros;
  micros.reserve(corpus.size());
  std::size_t next = 0;
  for (auto _ : state) {
    decider.SetUp(corpus[next]);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(decider.Decide());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    micros.push_back(elapsed.count() * 1e6);
    next = (next + 1) % corpus.size();
  }
  std::sort(micros.begin(), micros.end());
  state.counters["positions"] = static_cast<double>(corpus.size());
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["slowest_us"] = micros.back();
}
BENCHMARK(BM_AutoPlayDecision)
    ->UseManualTime()
    ->Iterations(static_cast<benchmark::IterationCount>(Corpus().size()));

// The bidding's measure of a hand: the best decomposition of a whole 20-card hand (each round rates
// two or three of them). The hands are the landlords' as they lead the first trick.
void BM_HandRating(benchmark::State& state) {
  std::vector<CardTally> hands;
  for (const DecidePosition& position : Corpus()) {
    const CardTally& hand = position.Hands[position.Seat];
    if (hand.Total() == kCardsPerHand + kKeptCardCount) hands.push_back(hand);
  }
  HandSplitter maker;
  RankedLots lots;
  maker.OnFound = [&lots](HandSplitter&, const LotPath& path, int) { lots.AddPath(path); };
  std::size_t next = 0;
  for (auto _ : state) {
    lots.Clear();
    lots.Mode = Ranking::Lead;
    maker.Decompose(hands[next]);
    benchmark::DoNotOptimize(lots.Items(1).Rating());
    next = (next + 1) % hands.size();
  }
  state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_HandRating)->Unit(benchmark::kMicrosecond);

// The landlord's lots as the bidding ranks them for its first lead, into a seat's list: all of them
// (argument 0), or only as far as that lead reads them (1), from the best rating the bidding knows.
void BM_FirstLeadLots(benchmark::State& state) {
  const bool asRead = state.range(0) != 0;
  std::vector<CardTally> hands;
  std::vector<int> leastWorths;
  HandSplitter maker;
  for (const DecidePosition& position : Corpus()) {
    const CardTally& hand = position.Hands[position.Seat];
    if (hand.Total() != kCardsPerHand + kKeptCardCount) continue;
    hands.push_back(hand);
    leastWorths.push_back(asRead ? ComputerPlayer::LeastWorthReadByFirstLead(maker.BestRating(hand)) : -1);
  }
  RankedLots lots;
  maker.OnFound = [&lots](HandSplitter& sender, const LotPath& path, int) { lots.Collect(sender, path); };
  std::size_t next = 0;
  for (auto _ : state) {
    lots.Clear();
    lots.Mode = Ranking::Lead;
    if (asRead) {
      maker.Decompose(hands[next], leastWorths[next]);
    } else {
      maker.Decompose(hands[next]);
    }
    benchmark::DoNotOptimize(lots.Items(1).Rating());
    next = (next + 1) % hands.size();
  }
  state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_FirstLeadLots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same ratings by the best-only search, which keeps no lots.
void BM_HandBestRating(benchmark::State& state) {
  std::vector<CardTally> hands;
  for (const DecidePosition& position : Corpus()) {
    const CardTally& hand = position.Hands[position.Seat];
    if (hand.Total() == kCardsPerHand + kKeptCardCount) hands.push_back(hand);
  }
  HandSplitter maker;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(maker.BestRating(hands[next]));
    next = (next + 1) % hands.size();
  }
  state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_HandBestRating)->Unit(benchmark::kMicrosecond);

void BM_SelfplayRounds(benchmark::State& state) {
  SelfplayOptions options;
  options.Rounds = kRoundsPerGame;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    options.Seed = seed++;
    benchmark::DoNotOptimize(PlaySelfplay(options, nullptr));
  }
  state.counters["rounds_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kRoundsPerGame), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfplayRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace landlord::sim

BENCHMARK_MAIN();
