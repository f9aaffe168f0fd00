// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of computer player, over the same fixed positions: decisions per second of each,
// the expert's decision time at a few budgets (median and 99th percentile) and its playouts per second.
//
// The positions are every turn of a fixed headless game played by fair players; each is kept both
// as the whole table (for the classic player) and as the moving seat's view (for the other two).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/RoundDriver.h"
#include "rules/Random.h"
#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"
#include "sim/Decide.h"
#include "sim/HeadlessScreen.h"

namespace landlord::sim {
namespace {

constexpr std::uint32_t kCorpusSeed = 20240607;
constexpr int kCorpusRounds = 20;

struct Position {
  DecidePosition Table;
  SeatView View;
};

// Moves every seat with the fair player and keeps the position before each turn.
class RecordingPlayer final : public SeatPlayer {
 public:
  RecordingPlayer(const RoundDriver& driver, std::vector<Position>& positions)
      : Driver(driver), Positions(positions) {}
  TurnChoice Choose(const SeatView& view) override {
    Position position;
    position.View = view;
    position.Table.Seat = view.Seat;
    position.Table.Landlord = view.Landlord;
    position.Table.Owner = view.Owner;
    position.Table.TablePlay.Assign(view.TablePlay);
    for (int s = 1; s <= kSeatCount; ++s)
      position.Table.Hands[s].Assign(Driver.Table().Hand(s).CardArray());
    Positions.push_back(position);
    return Fair.Choose(view);
  }

 private:
  const RoundDriver& Driver;
  std::vector<Position>& Positions;
  FairPlayer Fair;
};

const std::vector<Position>& Corpus() {
  static const std::vector<Position> corpus = [] {
    std::vector<Position> positions;
    HeadlessScreen screen(kCorpusRounds);
    CardTable table;
    ScoreBook book;
    RoundDriver driver(table, book, screen);
    screen.SetDriver(driver);
    table.deck.CreateCards();
    RandomSource().SetSeed(kCorpusSeed);
    RecordingPlayer players[] = {{driver, positions}, {driver, positions}, {driver, positions}};
    for (int seat = 1; seat <= kSeatCount; ++seat)
      driver.SetSeatPlayer(seat, &players[seat - 1]);
    driver.NewGame();
    return positions;
  }();
  return corpus;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

void Report(benchmark::State& state, std::vector<double>& millis) {
  std::sort(millis.begin(), millis.end());
  state.counters["positions"] = static_cast<double>(Corpus().size());
  state.counters["median_ms"] = Percentile(millis, 0.5);
  state.counters["p99_ms"] = Percentile(millis, 0.99);
  state.counters["decisions_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

template <typename Decide>
void TimeDecisions(benchmark::State& state, Decide decide) {
  const std::vector<Position>& corpus = Corpus();
  std::vector<double> millis;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    decide(corpus[next]);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    millis.push_back(elapsed.count());
    next = (next + 1) % corpus.size();
  }
  Report(state, millis);
}

void BM_ClassicDecision(benchmark::State& state) {
  Decider decider;
  const std::vector<Position>& corpus = Corpus();
  std::vector<double> millis;
  std::size_t next = 0;
  for (auto _ : state) {
    decider.SetUp(corpus[next].Table);  // laying the cards out is not the decision
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(decider.Decide());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / 1000);
    millis.push_back(elapsed.count());
    next = (next + 1) % corpus.size();
  }
  Report(state, millis);
}
BENCHMARK(BM_ClassicDecision)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FairDecision(benchmark::State& state) {
  FairPlayer fair;
  TimeDecisions(state,
                [&fair](const Position& position) { benchmark::DoNotOptimize(fair.Choose(position.View)); });
}
BENCHMARK(BM_FairDecision)->Unit(benchmark::kMicrosecond);

// One pass over the corpus per budget; playouts_per_s counts the expert's playouts.
void BM_ExpertDecision(benchmark::State& state) {
  ExpertPlayer expert(static_cast<int>(state.range(0)), 1);
  long long playouts = 0;
  TimeDecisions(state, [&](const Position& position) {
    benchmark::DoNotOptimize(expert.Choose(position.View));
    playouts += expert.PlayoutsMade();
  });
  state.counters["playouts_per_s"] =
      benchmark::Counter(static_cast<double>(playouts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpertDecision)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(kDefaultExpertBudget)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(static_cast<benchmark::IterationCount>(Corpus().size()));

}  // namespace
}  // namespace landlord::sim

BENCHMARK_MAIN();
