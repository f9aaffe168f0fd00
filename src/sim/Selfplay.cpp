// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Selfplay.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "game/RoundDriver.h"
#include "game/RoundRecord.h"
#include "rules/Random.h"
#include "sim/HeadlessScreen.h"
#include "sim/PlayerOptions.h"
#include "sim/SelfplayCheck.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Plays whole games without a window and reduces each to counts and a signature. The options
// decide between one game and several; either way PlaySelfplay builds the seats' players, hands a
// TraceObserver to the headless driver and copies the findings of the check into the result. The
// observer turns events into lines that are hashed and, if wanted, written. PlaySelfplayGames runs
// such games on threads that share only a counter of the next game, and merges their results in
// game order after all threads have joined. RunSelfplay then turns the result into output and an
// exit code.
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// The seed a game without --seed starts from, as the cards' own reseeding would give it.
std::uint32_t ClockSeed() {
  RandomGenerator clock;
  clock.Reseed();
  return clock.GetSeed();
}
constexpr int kExitCheckFailed = 1;

// Writes the trace lines of a game, hashes them, counts what the summary reports, and passes every
// event on to the check when there is one.
class TraceObserver final : public HeadlessObserver {
 public:
  TraceObserver(std::ostream* trace, SelfplayCheck* check) : Trace(trace), Check(check) {
    // A game that produces no line still reports the hash of nothing, not zero.
    Result.Signature = kFnvOffsetBasis;
  }

  void RoundDealt(RoundDriver& driver) override {
    // The round being dealt has no score record yet, so its number is one more than the records:
    // with 4 recorded, this is round 5.
    Line(driver, DealLine(driver.Scores().RecordCount() + 1, driver.Table()));
    if (Check) Check->RoundDealt(driver);
  }
  void LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) override {
    // In every event the line is hashed before the check sees the event, so the signature includes
    // the event on which a check fails.
    Line(driver, LandlordLine(seat, humanAsked));
    if (Check) Check->LandlordChosen(driver, seat, humanAsked);
  }
  void TurnStarting(RoundDriver& driver, int seat) override {
    if (Check) Check->TurnStarting(driver, seat);
  }
  void PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) override {
    if (Check) Check->PlayStarted(driver, seat, cards);
  }
  void TurnMade(RoundDriver& driver, int seat, const CardTally& play) override {
    ++Result.Turns;
    Line(driver, TurnLine(seat, play));
    if (Check) Check->TurnMade(driver, seat, play);
  }
  void RoundScored(RoundDriver& driver, const ScoreBook& scores) override {
    const ScoreRow& row = scores.LastRow();
    const RoundOutcome& outcome = row.Outcome;
    ++Result.Rounds;
    if (outcome.Winner == outcome.LandSeat) ++Result.LandlordWins;
    Line(driver, ScoreLine(row));
    // A round's lines go out together, so a reader that went away is noticed within a round.
    if (Trace) Trace->flush();
    // The flush can bring out a write error that the test after each line couldn't see yet, so the
    // stream is tested again.
    StopIfTraceFailed(driver);
    if (Check) Check->RoundScored(driver, scores);
  }

  SelfplayResult Result;

 private:
  // The hash is taken before the test for a trace, so the signature is the same with and without
  // --trace. The line end is hashed too, which keeps the lines "ab", "c" apart from "a", "bc".
  void Line(RoundDriver& driver, const std::string& line) {
    // Unsigned characters matter here: a negative char would be sign-extended and change the upper
    // bits of the hash.
    for (unsigned char c : line)
      Hash = (Hash ^ c) * kFnvPrime;
    Hash = (Hash ^ static_cast<unsigned char>('\n')) * kFnvPrime;
    Result.Signature = Hash;
    if (!Trace) return;
    *Trace << line << '\n';
    StopIfTraceFailed(driver);
  }
  // Nobody reads the rest of the game: give it up.
  void StopIfTraceFailed(RoundDriver& driver) {
    // OutputFailed also makes this act once: events that still arrive after the driver was told to
    // exit don't call Exit again.
    if (!Trace || *Trace || Result.OutputFailed) return;
    Result.OutputFailed = true;
    driver.Exit();
  }

  std::ostream* Trace;
  SelfplayCheck* Check;
  std::uint64_t Hash = kFnvOffsetBasis;
};

}  // namespace

SelfplayOptions ParseSelfplayOptions(std::span<const std::string> args) {
  SelfplayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--trace") {
      options.Trace = true;
    } else if (option == "--check") {
      options.Check = true;
    } else if (option == "--players" || option == "--budget") {
      // The next word is taken as the value whatever it looks like, so "--players --trace" hands
      // "--trace" to ReadPlayerList. When an option is repeated, the last value wins.
      if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
      const std::string& value = args[++i];
      if (option == "--players") {
        options.Players = ReadPlayerList(option, value);
      } else {
        options.Budget = ReadBudget(option, value);
      }
    } else if (option == "--deal") {
      if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
      options.Deal = ParseDealNumber(args[++i]);
      if (!options.Deal)
        throw UsageError("--deal needs a deal number below " + std::to_string(kDealNumberLimit) + ", got '" + args[i] + "'");
    } else if (option == "--seed" || option == "--rounds" || option == "--games" || option == "--jobs") {
      if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
      const std::string& value = args[++i];
      if (option == "--seed") {
        options.Seed = ReadNumber<std::uint32_t>(option, value, 0);
      } else if (option == "--rounds") {
        options.Rounds = ReadNumber<int>(option, value, 1);
      } else if (option == "--games") {
        options.Games = ReadNumber<int>(option, value, 1);
      } else {
        options.Jobs = ReadNumber<int>(option, value, 1);
      }
    } else {
      throw UsageError("selfplay: unknown option '" + option + "'");
    }
  }
  // Conflicts are tested after the loop so that the order of the options doesn't matter.
  if (options.Deal && options.Seed) throw UsageError("selfplay: --deal and --seed exclude each other");
  if (options.Deal && options.Games > 0) throw UsageError("selfplay: --deal plays one game; it takes no --games");
  return options;
}

SelfplayResult PlaySelfplay(const SelfplayOptions& options, std::ostream* trace) {
  SelfplayCheck check;
  // Without --check the observer gets no check, so Failed() below stays false and the result
  // reports no failure.
  TraceObserver observer(trace, options.Check ? &check : nullptr);
  // Each seat's player of its own; the classic seats play on the table as they always did.
  std::array<std::unique_ptr<SeatPlayer>, 4> owned;
  // The driver gets plain pointers, null for a classic seat, while owned keeps the players alive
  // until the game is over. Index 0 stays null because seats count from 1.
  std::array<SeatPlayer*, 4> players{};
  for (int seat = 1; seat <= 3; ++seat) {
    // The seat number is the player's seed, so the seats get different seeds that are the same in
    // every run and on every thread.
    owned[seat] = MakeSeatPlayer(options.Players[seat], options.Budget, static_cast<std::uint64_t>(seat));
    players[seat] = owned[seat].get();
  }
  const std::uint32_t seed = options.Deal ? PlayHeadlessDeal(options.Rounds, *options.Deal, &observer, players)
                                          : PlayHeadlessGame(options.Rounds, options.Seed, &observer, players);

  SelfplayResult result = observer.Result;
  result.Seed = seed;
  result.SeedChosen = !options.Seed && !options.Deal;
  if (check.Failed()) {
    result.Failed = true;
    result.FailedRound = check.Round();
    result.FailedTurn = check.Turn();
    result.Failure = check.Reason();
  }
  return result;
}

std::uint32_t GameSeed(std::uint32_t seed, int game) {
  // The unsigned arithmetic wraps at 32 bits. Game 0 keeps the given seed, and because the
  // multiplier is odd, different game numbers give different seeds.
  return seed + static_cast<std::uint32_t>(game) * 0x9E3779B9u;
}

SelfplayResult PlaySelfplayGames(const SelfplayOptions& options, std::ostream* trace) {
  const int games = std::max(1, options.Games);
  SelfplayOptions each = options;
  // The clock is read once, before the threads start, and all game seeds are derived from that one
  // value.
  const std::uint32_t seed = options.Seed ? *options.Seed : ClockSeed();
  std::vector<SelfplayResult> results(static_cast<std::size_t>(games));
  // Each game writes its trace to a stream of its own, so the lines of games running at the same
  // time don't mix.
  std::vector<std::ostringstream> traces(trace != nullptr ? results.size() : 0);
  std::atomic<int> next{0};
  const auto work = [&] {
    // The atomic counter gives each game to exactly one thread, which then writes only results[g]
    // and traces[g]; that is why no lock is needed.
    for (int g = next++; g < games; g = next++) {
      SelfplayOptions game = each;
      // With 10 rounds and 4 games, 10 / 4 is 2 with 2 left over, so games 0 and 1 play 3 rounds
      // and games 2 and 3 play 2.
      game.Rounds = options.Rounds / games + (g < options.Rounds % games ? 1 : 0);
      game.Seed = GameSeed(seed, g);
      // With more games than rounds the last games have nothing to play. Their results stay at the
      // defaults, and their zero signatures still enter the total hash below.
      if (game.Rounds == 0) continue;
      results[g] = PlaySelfplay(game, trace != nullptr ? &traces[g] : nullptr);
    }
  };
  std::vector<std::thread> threads;
  // Counting starts at 1 because the calling thread works too: 8 jobs for 3 games start two
  // threads, 1 job starts none.
  for (int t = 1; t < std::min(options.Jobs, games); ++t)
    threads.emplace_back(work);
  work();
  for (std::thread& thread : threads)
    thread.join();

  SelfplayResult all;
  all.Seed = seed;
  all.SeedChosen = !options.Seed;
  std::uint64_t hash = kFnvOffsetBasis;
  for (int g = 0; g < games; ++g) {
    const SelfplayResult& one = results[g];
    if (trace != nullptr) *trace << "game " << g << " seed " << GameSeed(seed, g) << '\n' << traces[g].str();
    // The failure with the lowest game number is kept, whichever happened first. The seed becomes
    // that game's own, since the round and turn reported count within that game.
    if (one.Failed && !all.Failed) {
      all.Failed = true;
      all.Seed = one.Seed;
      all.FailedRound = one.FailedRound;
      all.FailedTurn = one.FailedTurn;
      all.Failure = "game " + std::to_string(g) + ": " + one.Failure;
    }
    all.OutputFailed = all.OutputFailed || one.OutputFailed;
    all.Rounds += one.Rounds;
    all.LandlordWins += one.LandlordWins;
    all.Turns += one.Turns;
    // Sixteen hex digits, the line end and the terminating null need 18 characters.
    char signature[18];
    std::snprintf(signature, sizeof signature, "%016llx\n", static_cast<unsigned long long>(one.Signature));
    for (const char* c = signature; *c != 0; ++c)
      hash = (hash ^ static_cast<unsigned char>(*c)) * kFnvPrime;
  }
  all.Signature = hash;
  // The games wrote to memory, so a failure of the real stream shows only here, after all of them
  // were played.
  if (trace != nullptr && !*trace) all.OutputFailed = true;
  return all;
}

std::string SummaryLine(const SelfplayResult& result) {
  char signature[17];
  std::snprintf(signature, sizeof signature, "%016llx", static_cast<unsigned long long>(result.Signature));
  std::string line = "rounds " + std::to_string(result.Rounds) + " landlord_wins " +
                     std::to_string(result.LandlordWins) + " turns " + std::to_string(result.Turns) +
                     " signature " + signature;
  if (result.SeedChosen) line += " seed " + std::to_string(result.Seed);
  return line;
}

int RunSelfplay(std::istream&, std::ostream& out, std::span<const std::string> args) {
  const SelfplayOptions options = ParseSelfplayOptions(args);
  const auto start = std::chrono::steady_clock::now();
  std::ostream* trace = options.Trace ? &out : nullptr;
  const SelfplayResult result =
      options.Games > 0 ? PlaySelfplayGames(options, trace) : PlaySelfplay(options, trace);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // A failed output comes before a failed check because the report of the check would go to the
  // same stream.
  if (result.OutputFailed) return kExitOutputFailed;
  if (result.Failed) {
    out << "check failed: seed " << result.Seed << " round " << result.FailedRound << " turn "
        << result.FailedTurn << ": " << result.Failure << std::endl;
    return out ? kExitCheckFailed : kExitOutputFailed;
  }
  out << SummaryLine(result) << std::endl;
  if (!out) return kExitOutputFailed;
  // The timing differs from run to run, so it goes to standard error and leaves the answer on Out
  // repeatable.
  std::cerr << "selfplay: " << result.Rounds << " rounds in " << elapsed.count() << " s ("
            << (elapsed.count() > 0 ? result.Rounds / elapsed.count() : 0.0) << " rounds/s)\n";
  return kExitOk;
}

}  // namespace landlord::sim
