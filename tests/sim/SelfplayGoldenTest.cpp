// SPDX-License-Identifier: GPL-3.0-or-later
// Golden games: seed -> summary. Any change to the deal, the bidding, the computer player or the
// scoring moves a signature; a commit that does so on purpose says why and updates this table.
#include <gtest/gtest.h>

#include "sim/Selfplay.h"

namespace landlord::sim {
namespace {

struct GoldenCase {
  std::uint32_t Seed;
  const char* Summary;  // of 10 rounds
};

void PrintTo(const GoldenCase& golden, std::ostream* os) {
  *os << "seed " << golden.Seed;
}

class SelfplayGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SelfplayGoldenTest, SeedGivesItsSignature) {
  SelfplayOptions options;
  options.Seed = GetParam().Seed;
  options.Rounds = 10;
  EXPECT_EQ(SummaryLine(PlaySelfplay(options, nullptr)), GetParam().Summary);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SelfplayGoldenTest,
    ::testing::Values(GoldenCase{1, "rounds 10 landlord_wins 5 turns 307 signature fe73b2bf3b7696de"},
                      GoldenCase{2, "rounds 10 landlord_wins 4 turns 320 signature 54080537992eb6ec"},
                      GoldenCase{3, "rounds 10 landlord_wins 5 turns 315 signature 7d643678e8435469"},
                      GoldenCase{4000000000u,
                                 "rounds 10 landlord_wins 4 turns 291 signature 782e0969bfbc355b"}),
    [](const auto& testCase) { return "Seed" + std::to_string(testCase.param.Seed); });

}  // namespace
}  // namespace landlord::sim
