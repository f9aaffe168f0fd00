// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Selfplay.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "game/RoundDriver.h"
#include "game/RoundRecord.h"
#include "rules/Random.h"
#include "sim/HeadlessScreen.h"
#include "sim/PlayerOptions.h"
#include "sim/SelfplayCheck.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;
constexpr int kExitCheckFailed = 1;

// Writes the trace lines of a game, hashes them, counts what the summary reports, and passes every
// event on to the check when there is one.
class TraceObserver final : public HeadlessObserver {
 public:
  TraceObserver(std::ostream* trace, SelfplayCheck* check) : Trace(trace), Check(check) {
    Result.Signature = kFnvOffsetBasis;
  }

  void RoundDealt(RoundDriver& driver) override {
    Line(driver, DealLine(driver.Scores().RecordCount() + 1, driver.Table()));
    if (Check) Check->RoundDealt(driver);
  }
  void LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) override {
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
    StopIfTraceFailed(driver);
    if (Check) Check->RoundScored(driver, scores);
  }

  SelfplayResult Result;

 private:
  void Line(RoundDriver& driver, const std::string& line) {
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
    if (!Trace || *Trace || Result.OutputFailed) return;
    Result.OutputFailed = true;
    driver.Exit();
  }

  std::ostream* Trace;
  SelfplayCheck* Check;
  std::uint64_t Hash = kFnvOffsetBasis;
};

template <typename T>
T ReadNumber(const std::string& option, const std::string& text, T lowest) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || value < lowest)
    throw UsageError(option + " needs a number" + (lowest > 0 ? " from 1" : "") + ", got '" + text + "'");
  return value;
}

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
    } else if (option == "--seed" || option == "--rounds") {
      if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
      const std::string& value = args[++i];
      if (option == "--seed") {
        options.Seed = ReadNumber<std::uint32_t>(option, value, 0);
      } else {
        options.Rounds = ReadNumber<int>(option, value, 1);
      }
    } else {
      throw UsageError("selfplay: unknown option '" + option + "'");
    }
  }
  if (options.Deal && options.Seed) throw UsageError("selfplay: --deal and --seed exclude each other");
  return options;
}

SelfplayResult PlaySelfplay(const SelfplayOptions& options, std::ostream* trace) {
  SelfplayCheck check;
  TraceObserver observer(trace, options.Check ? &check : nullptr);
  // Each seat's player of its own; the classic seats play on the table as they always did.
  std::array<std::unique_ptr<SeatPlayer>, 4> owned;
  std::array<SeatPlayer*, 4> players{};
  for (int seat = 1; seat <= 3; ++seat) {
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
  const SelfplayResult result = PlaySelfplay(options, options.Trace ? &out : nullptr);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (result.OutputFailed) return kExitOutputFailed;
  if (result.Failed) {
    out << "check failed: seed " << result.Seed << " round " << result.FailedRound << " turn "
        << result.FailedTurn << ": " << result.Failure << std::endl;
    return out ? kExitCheckFailed : kExitOutputFailed;
  }
  out << SummaryLine(result) << std::endl;
  if (!out) return kExitOutputFailed;
  std::cerr << "selfplay: " << result.Rounds << " rounds in " << elapsed.count() << " s ("
            << (elapsed.count() > 0 ? result.Rounds / elapsed.count() : 0.0) << " rounds/s)\n";
  return kExitOk;
}

}  // namespace landlord::sim
