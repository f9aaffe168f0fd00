// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of computer player in landlord-sim: views in a real round, decide --player, selfplay
// --players and the arena.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "game/RoundDriver.h"
#include "rules/Notation.h"
#include "rules/Random.h"
#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"
#include "sim/Arena.h"
#include "sim/Decide.h"
#include "sim/HeadlessScreen.h"
#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Writes every turn as "<seat>:<cards>" (or "-" for a pass), one a line.
class SelfplayObserverForTest final : public HeadlessObserver {
 public:
  explicit SelfplayObserverForTest(std::ostream& out) : Out(out) {}
  void TurnMade(RoundDriver&, int seat, const CardTally& play) override {
    Out << seat << ':' << FormatCards(play) << '\n';
  }

 private:
  std::ostream& Out;
};

// A fair player that checks, at every turn, the view it is given against the table it cannot see.
class ViewCheckingPlayer final : public SeatPlayer {
 public:
  explicit ViewCheckingPlayer(const CardTable& table) : Table(table) {}
  TurnChoice Choose(const SeatView& view) override {
    ++Turns;
    EXPECT_TRUE(view.Hand.SameCards(Table.Hand(view.Seat).CardArray()));
    CardTally others;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      EXPECT_EQ(view.Counts[seat], Table.Hand(seat).Count());
      if (seat == view.Seat) continue;
      const CardTally& hand = Table.Hand(seat).CardArray();
      for (int i = 1; i <= hand.ValueCount(); ++i)
        others.Add(hand.ValueAt(i), hand.CountAt(i));
      // What the view says a neighbour surely holds, it holds.
      const CardTally known = view.KnownOf(seat);
      for (int value = kLowestValue; value <= kHighestValue; ++value)
        EXPECT_LE(known.CountOf(value), hand.CountOf(value));
    }
    EXPECT_TRUE(view.Unseen().SameCards(others));
    EXPECT_EQ(view.Kept.Total(), kKeptCardCount);
    return Fair.Choose(view);
  }
  int Turns = 0;

 private:
  const CardTable& Table;
  FairPlayer Fair;
};

TEST(PlayersTest, ViewsInARoundHoldWhatTheSeatMaySeeAndAgreeWithTheTable) {
  HeadlessScreen screen(3);
  CardTable table;
  ScoreBook book;
  RoundDriver driver(table, book, screen);
  screen.SetDriver(driver);
  table.deck.CreateCards();
  RandomSource().SetSeed(5);
  ViewCheckingPlayer players[] = {ViewCheckingPlayer(table), ViewCheckingPlayer(table),
                                  ViewCheckingPlayer(table)};
  for (int seat = 1; seat <= kSeatCount; ++seat)
    driver.SetSeatPlayer(seat, &players[seat - 1]);
  driver.NewGame();
  EXPECT_EQ(book.RecordCount(), 3);
  for (const ViewCheckingPlayer& player : players)
    EXPECT_GT(player.Turns, 0);
}

// Experts that share their playouts out between threads play the same game as experts on one thread:
// every choice of two games from one seed is the same.
TEST(PlayersTest, AnExpertPlaysTheSameWhateverItsThreads) {
  const auto play = [](int threads) {
    std::ostringstream trace;
    SelfplayObserverForTest observer(trace);
    std::array<std::unique_ptr<ExpertPlayer>, 4> experts;
    std::array<SeatPlayer*, 4> players{};
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      experts[seat] = std::make_unique<ExpertPlayer>(12, static_cast<std::uint64_t>(seat), threads);
      players[seat] = experts[seat].get();
    }
    PlayHeadlessGame(1, 17, &observer, players);
    return trace.str();
  };
  const std::string alone = play(1);
  EXPECT_GT(alone.size(), 60U);
  EXPECT_EQ(play(4), alone);
}

// The same seen cards, the unseen ones dealt differently between the two other seats.
TEST(PlayersTest, DecideAnswersFromTheViewWhateverTheHiddenDeal) {
  const char* pairs[][2] = {
      // Seat 2 (a farmer) follows the landlord's single four; the landlord kept KK2 and played 4K.
      {"2 1 1 4 34456788999TTTJJK2 3456789TJQ JQQQKKAAAA222BR KK2 4K 33 5566778",
       "2 1 1 4 JJQQQKKKAAAA2222BR 3456789TJQ 34456788999TTTJ KK2 4K 33 5566778"},
      // Seat 1, the landlord, leads the round.
      {"1 1 1 - 33445566778899TTJJQQ 33445566778899TTJ JQQKKKKAAAA2222BR 345 - - -",
       "1 1 1 - 33445566778899TTJJQQ 3456789TJQKKAA22B 3456789TJQKKAA22R 345 - - -"},
  };
  for (const char* kind : {"fair", "expert"}) {
    Decider decider;
    decider.SetPlayer(*ParsePlayerKind(kind), 16);
    for (const auto& pair : pairs) {
      SCOPED_TRACE(std::string(kind) + ": " + pair[0]);
      const std::string first = decider.Answer(pair[0]);
      EXPECT_THAT(first, ::testing::Not(StartsWith("error")));
      EXPECT_EQ(decider.Answer(pair[1]), first);
    }
  }
}

TEST(PlayersTest, DecideFieldsOfWhatWasSeenAreChecked) {
  Decider fair;
  fair.SetPlayer(PlayerKind::Fair, 0);
  EXPECT_THAT(fair.Answer("1 1 1 - 3 4 5"), HasSubstr("needs <kept>"));
  Decider classic;
  EXPECT_EQ(classic.Answer("1 1 1 - 3 4 5"), "3");
  EXPECT_EQ(classic.Answer("1 1 1 - 3 4 5 3 - - -"), "3");  // classic ignores them
  EXPECT_THAT(classic.Answer("1 1 1 - 3 4 5 6 - - -"), HasSubstr("lacks kept cards"));
  EXPECT_THAT(classic.Answer("2 1 1 4 3 5 6 - 5 - -"), HasSubstr("not among its owner's played"));
  EXPECT_THAT(classic.Answer("1 1 1 - 3 4 5 - 3333 - -"), HasSubstr("more '3'"));
}

TEST(PlayersTest, SelfplayWithMixedKindsKeepsEveryInvariant) {
  SelfplayOptions options = ParseSelfplayOptions(std::vector<std::string>{
      "--seed", "3", "--rounds", "2", "--check", "--players", "fair,expert,classic", "--budget", "8"});
  EXPECT_EQ(options.Players[2], PlayerKind::Expert);
  const SelfplayResult result = PlaySelfplay(options, nullptr);
  EXPECT_FALSE(result.Failed) << result.Failure;
  EXPECT_EQ(result.Rounds, 2);
  for (const char* bad : {"fair,fair", "fair,fair,fair,fair", "fair,smart,fair"}) {
    EXPECT_THROW(ParseSelfplayOptions(std::vector<std::string>{"--players", bad}), UsageError) << bad;
  }
}

std::string ArenaOutput(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(RunArena(in, out, args), kExitOk);
  return out.str();
}

TEST(PlayersTest, ArenaPlaysEachDealBothWaysAndIgnoresTheThreadCount) {
  // A kind against itself wins every deal once each way.
  const std::string mirror = ArenaOutput({"--a", "classic", "--b", "classic", "--deals", "4", "--seed", "2"});
  EXPECT_THAT(mirror,
              HasSubstr("arena classic vs classic deals 4 games 8 a_wins 4 a_win_rate 0.5000 ci95 0.5000 "
                        "0.5000 a_points 0\n"));
  const std::vector<std::string> args = {"--a", "expert", "--b", "fair",     "--deals",
                                         "3",   "--seed", "9",   "--budget", "6"};
  std::vector<std::string> threaded = args;
  threaded.insert(threaded.end(), {"--jobs", "2"});
  EXPECT_EQ(ArenaOutput(args), ArenaOutput(threaded));
  EXPECT_THROW(ParseArenaOptions(std::vector<std::string>{"--a", "fair", "--deals", "3", "--seed", "1"}),
               UsageError);
  EXPECT_THROW(
      ParseArenaOptions(std::vector<std::string>{"--a", "fair", "--b", "x", "--deals", "3", "--seed", "1"}),
      UsageError);
}

}  // namespace
}  // namespace landlord::sim
