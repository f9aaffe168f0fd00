// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim selfplay: the trace, the signature, determinism, the options, and the golden games.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

using ::testing::ElementsAre;

SelfplayOptions Options(std::uint32_t seed, int rounds, bool check = false) {
  SelfplayOptions options;
  options.Seed = seed;
  options.Rounds = rounds;
  options.Check = check;
  return options;
}

std::vector<std::string> TraceLines(std::uint32_t seed, int rounds) {
  std::ostringstream trace;
  PlaySelfplay(Options(seed, rounds), &trace);
  std::vector<std::string> lines;
  std::istringstream in(trace.str());
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Every line has its form, in the order deal, landlord, turns, score; the summary counts what the
// trace shows and hashes exactly its lines.
TEST(SelfplayTest, TraceLinesAndSummaryAgree) {
  const std::vector<std::string> lines = TraceLines(7, 3);
  const std::regex deal(
      "round [1-3] deal [3-9TJQKA2BR]{17} [3-9TJQKA2BR]{17} [3-9TJQKA2BR]{17} kept [3-9TJQKA2BR]{3}");
  const std::regex landlord("landlord [123] asked [01]");
  const std::regex turn("[123] ([3-9TJQKA2BR]+|pass)");
  const std::regex score("score [123] [0-9]+ [0-9]+ [01]( -?[0-9]+){3} totals( -?[0-9]+){3}");
  enum { kDeal, kLandlord, kTurns } expect = kDeal;
  int rounds = 0;
  int turns = 0;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::string& line : lines) {
    for (unsigned char c : line + "\n")
      hash = (hash ^ c) * 0x100000001b3ULL;
    if (expect == kDeal) {
      EXPECT_TRUE(std::regex_match(line, deal)) << line;
      EXPECT_EQ(line.substr(0, 8), "round " + std::to_string(++rounds) + " ");
      expect = kLandlord;
    } else if (expect == kLandlord) {
      EXPECT_TRUE(std::regex_match(line, landlord)) << line;
      expect = kTurns;
    } else if (line.starts_with("score")) {
      EXPECT_TRUE(std::regex_match(line, score)) << line;
      expect = kDeal;
    } else {
      EXPECT_TRUE(std::regex_match(line, turn)) << line;
      ++turns;
    }
  }
  EXPECT_EQ(expect, kDeal) << "the last round was scored";
  const SelfplayResult result = PlaySelfplay(Options(7, 3), nullptr);
  EXPECT_EQ(result.Rounds, 3);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(result.Turns, turns);
  EXPECT_EQ(result.Signature, hash);
}

TEST(SelfplayTest, SameSeedSameGame) {
  EXPECT_EQ(TraceLines(42, 5), TraceLines(42, 5));
  EXPECT_NE(TraceLines(42, 5), TraceLines(43, 5));
  // A longer game starts with the shorter one.
  const std::vector<std::string> shorter = TraceLines(42, 2);
  const std::vector<std::string> longer = TraceLines(42, 4);
  ASSERT_GT(longer.size(), shorter.size());
  EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
}

TEST(SelfplayTest, CheckedGamesPass) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const SelfplayResult result = PlaySelfplay(Options(seed, 30, true), nullptr);
    EXPECT_FALSE(result.Failed) << "seed " << seed << " round " << result.FailedRound << " turn "
                                << result.FailedTurn << ": " << result.Failure;
    EXPECT_EQ(result.Rounds, 30);
  }
}

TEST(SelfplayTest, RunPrintsTheSummaryLast) {
  std::istringstream in;
  std::ostringstream out;
  const std::vector<std::string> args{"--seed", "5", "--rounds", "2", "--trace"};
  EXPECT_EQ(RunSelfplay(in, out, args), 0);
  const std::string text = out.str();
  const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_TRUE(std::regex_match(
      last, std::regex("rounds 2 landlord_wins [0-2] turns [0-9]+ signature [0-9a-f]{16}\n")))
      << last;
  EXPECT_EQ(last, SummaryLine(PlaySelfplay(Options(5, 2), nullptr)) + "\n");
}

// Without --seed the summary names the clock's seed, and that seed plays the same game again.
TEST(SelfplayTest, AChosenSeedIsPrintedAndReplaysTheGame) {
  std::istringstream in;
  std::ostringstream chosen;
  EXPECT_EQ(RunSelfplay(in, chosen, std::vector<std::string>{"--rounds", "3"}), 0);
  std::smatch match;
  const std::string summary = chosen.str();
  ASSERT_TRUE(
      std::regex_match(summary, match, std::regex("(rounds 3 .* signature [0-9a-f]{16}) seed ([0-9]+)\n")))
      << summary;
  std::ostringstream replayed;
  EXPECT_EQ(RunSelfplay(in, replayed, std::vector<std::string>{"--seed", match[2], "--rounds", "3"}), 0);
  EXPECT_EQ(replayed.str(), match[1].str() + "\n");
}

TEST(SelfplayTest, RefusesBadOptions) {
  const std::vector<std::vector<std::string>> bad{
      {"--rounds"},     {"--rounds", "0"},        {"--rounds", "x"},
      {"--seed", "-1"}, {"--seed", "4294967296"}, {"--fast"},
      {"--deal"},       {"--deal", "12884901888"}, {"--deal", "x"},
      {"--deal", "5", "--seed", "5"}, {"--games", "0"}, {"--jobs", "0"}, {"--games"},
      {"--deal", "5", "--games", "2"},
  };
  for (const auto& args : bad)
    EXPECT_THROW(ParseSelfplayOptions(args), UsageError) << args[0];
  const std::vector<std::string> good{"--check", "--seed", "4294967295", "--rounds", "12", "--trace"};
  const SelfplayOptions options = ParseSelfplayOptions(good);
  EXPECT_EQ(options.Seed, 4294967295u);
  EXPECT_EQ(options.Rounds, 12);
  EXPECT_TRUE(options.Check);
  EXPECT_TRUE(options.Trace);
}

// Games played side by side: the rounds are shared out, each game plays from its own seed as a game
// of its own would, and neither the summary nor the trace depends on the number of threads.
TEST(SelfplayTest, GamesOnThreadsGiveTheSameSummaryAsOneAfterTheOther) {
  const auto run = [](int jobs, std::ostream* trace) {
    SelfplayOptions options = Options(7, 11, true);
    options.Games = 4;
    options.Jobs = jobs;
    return PlaySelfplayGames(options, trace);
  };
  std::ostringstream alone;
  const SelfplayResult one = run(1, &alone);
  EXPECT_EQ(one.Rounds, 11);
  EXPECT_FALSE(one.Failed) << one.Failure;
  std::ostringstream together;
  EXPECT_EQ(SummaryLine(run(3, &together)), SummaryLine(one));
  EXPECT_EQ(together.str(), alone.str());
  // The first game is the game its seed plays by itself: three of the eleven rounds.
  const SelfplayResult first = PlaySelfplay(Options(GameSeed(7, 0), 3), nullptr);
  const std::vector<std::string> lines = TraceLines(GameSeed(7, 0), 3);
  EXPECT_EQ(alone.str().rfind("game 0 seed 7\n", 0), 0U);
  EXPECT_NE(alone.str().find(lines.back()), std::string::npos);
  EXPECT_EQ(first.Rounds, 3);
}

std::vector<std::string> RunLines(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(RunSelfplay(in, out, args), 0);
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);)
    lines.push_back(line);
  return lines;
}

// --deal plays a round as the window deals it: the same number gives the same game, and a number
// below 2^32 deals the first round that --seed deals from the same state (both start at seat 1 on a
// fresh table). Later rounds differ: --seed keeps the cards as the last round's sorting left them.
TEST(SelfplayTest, ADealNumberPlaysTheSameGameAgain) {
  const std::vector<std::string> deal{"--deal", "8589934599", "--rounds", "3", "--trace"};
  const std::vector<std::string> once = RunLines(deal);
  EXPECT_EQ(RunLines(deal), once);
  EXPECT_EQ(once.back().find(" seed "), std::string::npos) << once.back();

  const std::vector<std::string> bySeed = RunLines({"--seed", "7", "--rounds", "2", "--trace"});
  const std::vector<std::string> byDeal = RunLines({"--deal", "7", "--rounds", "2", "--trace"});
  const auto secondRound = [](const std::vector<std::string>& lines) {
    return std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("round 2 "); });
  };
  ASSERT_NE(secondRound(bySeed), bySeed.end());
  ASSERT_NE(secondRound(byDeal), byDeal.end());
  EXPECT_EQ(std::vector<std::string>(bySeed.begin(), secondRound(bySeed)),
            std::vector<std::string>(byDeal.begin(), secondRound(byDeal)));
}

// The lowest values are numbers like any other: one round, and a seed of 0 that is used, not taken
// for "no seed".
TEST(SelfplayTest, PlaysOneRoundFromSeedZero) {
  const std::vector<std::string> args{"--seed", "0", "--rounds", "1", "--check"};
  const SelfplayOptions options = ParseSelfplayOptions(args);
  EXPECT_EQ(options.Seed, 0u);
  EXPECT_EQ(options.Rounds, 1);
  const SelfplayResult result = PlaySelfplay(options, nullptr);
  EXPECT_EQ(result.Seed, 0u);
  EXPECT_FALSE(result.SeedChosen);
  EXPECT_EQ(result.Rounds, 1);
  EXPECT_FALSE(result.Failed) << result.Failure;

  std::istringstream in;
  std::ostringstream out;
  EXPECT_EQ(RunSelfplay(in, out, args), 0);
  EXPECT_EQ(out.str(), SummaryLine(result) + "\n");
  EXPECT_TRUE(std::regex_match(
      out.str(), std::regex("rounds 1 landlord_wins [01] turns [0-9]+ signature [0-9a-f]{16}\n")))
      << out.str();
}

}  // namespace
}  // namespace landlord::sim
