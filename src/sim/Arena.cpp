// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Arena.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "rules/HandSplitter.h"
#include "rules/RankedLots.h"
#include "seats/ExpertPlayer.h"
#include "seats/OpenRound.h"
#include "sim/PlayerOptions.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Plays duplicate deals and measures side A. PlayArena shares the deals out among threads; for
// each one PlayDeal has DealAndBid build a round, then PlayGame plays two copies of it with the
// kinds swapped. Threads share the result but write to separate slots, and each collects decision
// times in a part of its own, so no lock is needed. After the threads have joined, the times are
// merged and Summarize turns the deal results into totals and an interval, which RunArena prints.
constexpr int kCardsPerHand = 17;
constexpr int kHumanSeat = 3;
// Standard errors on each side of the mean for a 95% interval under the normal approximation.
constexpr double kZ95 = 1.96;
// Bounds the turn loop of a game; if the winner is still 0 when it stops, neither side is credited
// with a win and the points are 0.
constexpr int kMaxTurns = 300;

// The rating of a hand as the computers' bidding rates it: its best decomposition's.
int BidRating(const CardTally& hand) {
  HandSplitter maker;
  RankedLots lots;
  lots.Mode = Ranking::Lead;
  // Decompose hands over its finds through this callback, so it has to be set before the call.
  maker.OnFound = [&lots](HandSplitter&, const LotPath& path, int) { lots.AddPath(path); };
  maker.Decompose(hand);
  // A hand for which no path was collected rates 0 instead of reading a first item that is not
  // there.
  return lots.Count() > 0 ? lots.Items(1).Rating() : 0;
}

// Shuffles the 54 values and deals 17 to each seat, three kept; then bids as the window does.
OpenRound DealAndBid(std::uint32_t seed, int deal) {
  // The seed fills the upper 32 bits and the deal number the lower ones, so different pairs start
  // the generator differently: seed 1 with deal 2 gives 4294967298.
  SampleSource random((static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint64_t>(deal));
  std::array<int, 54> cards{};
  int n = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    for (int k = 0; k < (value >= kSmallJoker ? 1 : 4); ++k)
      cards[n++] = value;
  }
  // Fisher-Yates shuffle: the range i + 1 includes the card's own place, which an even shuffle
  // needs.
  for (int i = n - 1; i > 0; --i)
    std::swap(cards[i], cards[random.Below(i + 1)]);
  OpenRound round;
  // Cards 0 to 50 go round the seats in turn, card 0 to seat 1 and card 3 to seat 1 again; 51 to
  // 53 are kept.
  for (int i = 0; i < kCardsPerHand * 3; ++i)
    round.Hands[i % 3 + 1].AddCard(cards[i]);
  for (int i = kCardsPerHand * 3; i < n; ++i)
    round.Kept.AddCard(cards[i]);
  std::array<int, 4> ratings{};
  // Each seat is rated as if it had already taken the kept cards. They are added to a copy,
  // because the real hands must stay at 17 until the landlord is known.
  for (int seat = 1; seat <= 3; ++seat) {
    CardTally hand;
    hand.Assign(round.Hands[seat]);
    for (int i = 1; i <= round.Kept.ValueCount(); ++i)
      hand.Add(round.Kept.ValueAt(i), round.Kept.CountAt(i));
    ratings[seat] = BidRating(hand);
  }
  // Drawn after the shuffle and whatever the ratings are, so the draw cannot change the cards of
  // the deal.
  const bool asked = random.Below(2) == 1;
  // A tie between seats 1 and 2 goes to seat 2, and seat 3 must rate strictly higher than both:
  // ratings of 40, 40 and 40 make seat 2 the landlord.
  int landlord = ratings[1] > ratings[2] ? 1 : 2;
  if (asked && ratings[kHumanSeat] > ratings[1] && ratings[kHumanSeat] > ratings[2]) landlord = kHumanSeat;
  // The landlord's hand grows to 20 cards before the round starts, while Kept keeps its own tally
  // of the three.
  for (int i = 1; i <= round.Kept.ValueCount(); ++i)
    round.Hands[landlord].Add(round.Kept.ValueAt(i), round.Kept.CountAt(i));
  round.Start(landlord);
  return round;
}

// One game of a deal: the landlord's seat played by one kind, both farmers by the other.
void PlayGame(OpenRound round, PlayerKind landlordKind, PlayerKind farmerKind, int budget, std::uint64_t seed,
              ArenaResult& times, int& winner, int& landlordPoints) {
  std::array<PlayerKind, 4> kinds{};
  std::array<std::unique_ptr<SeatPlayer>, 4> players;
  for (int seat = 1; seat <= 3; ++seat) {
    kinds[seat] = seat == round.Landlord ? landlordKind : farmerKind;
    // Multiplying by 4 leaves room for the seat number, so seats of neighbouring games do not
    // share a seed: game seed 5 gives 21, 22 and 23, game seed 6 starts at 25.
    players[seat] = MakeSeatPlayer(kinds[seat], budget, seed * 4 + static_cast<std::uint64_t>(seat));
  }
  PlayerScratch scratch;
  for (int turn = 0; turn < kMaxTurns && !round.Over(); ++turn) {
    const int seat = round.ToMove;
    const auto start = std::chrono::steady_clock::now();
    // A kind for which MakeSeatPlayer gave no object is played by the round's classic rules; a
    // player object is handed just the view of its seat.
    const TurnChoice choice =
        players[seat] ? players[seat]->Choose(round.ViewOf(seat)) : round.ClassicChoice(scratch);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    times.Millis[static_cast<int>(kinds[seat])].push_back(elapsed.count());
    round.Apply(choice);
  }
  winner = round.Winner;
  landlordPoints = round.Winner == 0 ? 0 : round.Points(round.Landlord);
}

ArenaDeal PlayDeal(const ArenaOptions& options, int deal, ArenaResult& times) {
  // Stays constant: PlayGame takes the round by value, so the second game starts from the same
  // cards as the first.
  const OpenRound dealt = DealAndBid(options.Seed, deal);
  ArenaDeal result;
  result.Landlord = dealt.Landlord;
  const std::uint64_t seed =
      (static_cast<std::uint64_t>(options.Seed) << 24) ^ static_cast<std::uint64_t>(deal);
  for (int game = 0; game < 2; ++game) {
    const bool aLandlord = game == 0;
    int winner = 0;
    int points = 0;
    PlayGame(dealt, aLandlord ? options.A : options.B, aLandlord ? options.B : options.A, options.Budget,
             seed * 2 + static_cast<std::uint64_t>(game), times, winner, points);
    const bool landlordWon = winner == dealt.Landlord;
    // A wins when the landlord's result matches A's role: in game 1, where A farms, a beaten
    // landlord gives false == false. The test for winner 0 comes first, since an undecided game 1
    // would otherwise count as a win for A.
    result.AWon[game] = winner != 0 && landlordWon == aLandlord;
    // The farmers together win or lose what the landlord loses or wins.
    result.APoints[game] = aLandlord ? points : -points;
  }
  return result;
}

void Summarize(ArenaResult& result) {
  const int deals = static_cast<int>(result.Deals.size());
  double sum = 0;
  double squares = 0;
  for (const ArenaDeal& deal : result.Deals) {
    const int wins = (deal.AWon[0] ? 1 : 0) + (deal.AWon[1] ? 1 : 0);
    result.AWins += wins;
    result.APoints += deal.APoints[0] + deal.APoints[1];
    sum += wins / 2.0;
    squares += (wins / 2.0) * (wins / 2.0);
  }
  // With no deals the rates stay 0 and the divisions below are not reached.
  if (deals == 0) return;
  result.WinRate = sum / deals;
  const double variance = deals > 1 ? (squares - deals * result.WinRate * result.WinRate) / (deals - 1) : 0;
  // Rounding can push a variance of zero slightly below it, and the square root would then be NaN.
  // A single deal has variance 0 and so an interval of no width.
  const double half = kZ95 * std::sqrt(std::max(0.0, variance) / deals);
  result.Low = std::max(0.0, result.WinRate - half);
  result.High = std::min(1.0, result.WinRate + half);
}

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

}  // namespace

// Options come in pairs of name and value; a repeated option overwrites the earlier value. The
// four flags tell an option that was given from one left at its default.
ArenaOptions ParseArenaOptions(std::span<const std::string> args) {
  ArenaOptions options;
  bool haveA = false;
  bool haveB = false;
  bool haveDeals = false;
  bool haveSeed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--a" && option != "--b" && option != "--deals" && option != "--seed" &&
        option != "--budget" && option != "--jobs")
      throw UsageError("arena: unknown option '" + option + "'");
    if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
    const std::string& value = args[++i];
    if (option == "--a") {
      options.A = ReadPlayerKind(option, value);
      haveA = true;
    } else if (option == "--b") {
      options.B = ReadPlayerKind(option, value);
      haveB = true;
    } else if (option == "--deals") {
      options.Deals = ReadNumber<int>(option, value, 1);
      haveDeals = true;
    } else if (option == "--seed") {
      options.Seed = ReadNumber<std::uint32_t>(option, value, 0);
      haveSeed = true;
    } else if (option == "--budget") {
      options.Budget = ReadBudget(option, value);
    } else {
      options.Jobs = ReadNumber<int>(option, value, 1);
    }
  }
  if (!haveA || !haveB || !haveDeals || !haveSeed)
    throw UsageError("arena needs --a, --b, --deals and --seed");
  return options;
}

ArenaResult PlayArena(const ArenaOptions& options) {
  ArenaResult result;
  // Sized before any thread starts, so the slots do not move while threads write to them.
  result.Deals.resize(static_cast<std::size_t>(options.Deals));
  // More threads than deals would leave some with nothing to do; the outer max keeps at least one
  // job even for zero deals.
  const int jobs = std::max(1, std::min(options.Jobs, options.Deals));
  std::vector<ArenaResult> times(static_cast<std::size_t>(jobs));
  // Deals are dealt out in strides: with three jobs, job 1 plays deals 1, 4, 7 and so on.
  const auto work = [&](int job) {
    for (int deal = job; deal < options.Deals; deal += jobs)
      result.Deals[static_cast<std::size_t>(deal)] =
          PlayDeal(options, deal, times[static_cast<std::size_t>(job)]);
  };
  if (jobs == 1) {
    work(0);
  } else {
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job)
      threads.emplace_back(work, job);
    for (std::thread& thread : threads)
      thread.join();
  }
  // The order of the merged times depends on the number of jobs, so a reader that needs an order
  // must sort them, as RunArena does.
  for (const ArenaResult& part : times) {
    for (int kind = 0; kind < 3; ++kind)
      result.Millis[kind].insert(result.Millis[kind].end(), part.Millis[kind].begin(),
                                 part.Millis[kind].end());
  }
  Summarize(result);
  return result;
}

// Deals are counted from 0 inside and printed from 1.
std::string ArenaDealLine(int deal, const ArenaDeal& result) {
  return "deal " + std::to_string(deal + 1) + " landlord " + std::to_string(result.Landlord) +
         " a_landlord " + (result.AWon[0] ? "won " : "lost ") + std::to_string(result.APoints[0]) +
         " a_farmers " + (result.AWon[1] ? "won " : "lost ") + std::to_string(result.APoints[1]);
}

std::string ArenaSummaryLine(const ArenaOptions& options, const ArenaResult& result) {
  return "arena " + std::string(PlayerKindName(options.A)) + " vs " + std::string(PlayerKindName(options.B)) +
         " deals " + std::to_string(options.Deals) + " games " + std::to_string(2 * options.Deals) +
         " a_wins " + std::to_string(result.AWins) + " a_win_rate " + Fixed(result.WinRate) + " ci95 " +
         Fixed(result.Low) + " " + Fixed(result.High) + " a_points " + std::to_string(result.APoints);
}

int RunArena(std::istream&, std::ostream& out, std::span<const std::string> args) {
  const ArenaOptions options = ParseArenaOptions(args);
  ArenaResult result = PlayArena(options);
  for (int deal = 0; deal < options.Deals; ++deal)
    out << ArenaDealLine(deal, result.Deals[static_cast<std::size_t>(deal)]) << '\n';
  out << ArenaSummaryLine(options, result) << '\n';
  // Decision times go to the error stream: they depend on the machine, the lines above do not.
  for (int kind = 0; kind < 3; ++kind) {
    std::vector<double>& millis = result.Millis[kind];
    if (millis.empty()) continue;
    std::sort(millis.begin(), millis.end());
    // Needs sorted, non-empty times. The position is cut down to a whole index: of ten times, 0.5
    // * 9 picks index 4 and 0.99 * 9 picks index 8, not the largest.
    const auto at = [&](double fraction) {
      return millis[static_cast<std::size_t>(fraction * static_cast<double>(millis.size() - 1))];
    };
    std::cerr << "arena: " << PlayerKindName(static_cast<PlayerKind>(kind)) << " decisions " << millis.size()
              << " median_ms " << at(0.5) << " p99_ms " << at(0.99) << " max_ms " << millis.back() << '\n';
  }
  return kExitOk;
}

}  // namespace landlord::sim
