// SPDX-License-Identifier: GPL-3.0-or-later
// Golden tests: the ranked lists that the computer players read are pinned, so that any change in
// the order in which lots are found or ranked shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/Deck.h"
#include "rules/Random.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

using test::Cards;

class GoldenTest : public ::testing::Test {
 protected:
  GoldenTest() {
    Splitter.OnFound = [this](HandSplitter&, const LotPath& path, int) { List.AddPath(path); };
  }

  // The ranked list of a lead (Target "") or of an answer, one line per entry:
  // "<rating> <tail> <head> <plays...>".
  std::vector<std::string> Ranked(const std::string& hand, const std::string& target = "") {
    List.Clear();
    List.Mode = target.empty() ? Ranking::Lead : Ranking::Beat;
    if (target.empty()) {
      Splitter.Decompose(Cards(hand));
    } else {
      Splitter.SearchBeating(Cards(hand), Cards(target));
    }
    std::vector<std::string> lines;
    for (int i = 1; i <= List.Count(); ++i) {
      lines.push_back(std::to_string(List.Items(i).Rating()) + " " + std::to_string(List.TailScores(i)) +
                      " " + std::to_string(List.HeadScores(i)) + " " + test::LotText(List.Items(i)));
    }
    return lines;
  }

  // Entry count, the first three entries and the last.
  void ExpectSummary(const std::vector<std::string>& ranked, std::size_t count,
                     const std::vector<std::string>& firstAndLast) {
    ASSERT_EQ(ranked.size(), count);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(ranked[i], firstAndLast[i]) << "entry " << i + 1;
    EXPECT_EQ(ranked.back(), firstAndLast[3]) << "last entry";
  }

  HandSplitter Splitter;
  RankedLots List;
};

TEST_F(GoldenTest, LeadWithATwoAndLongRuns) {
  EXPECT_EQ(Ranked("3445566778899TJQ2"), (std::vector<std::string>{
                                             "29 605 0 2 3456789 456789TJQ",
                                             "29 606 0 2 456789 3456789TJQ",
                                             "27 576 0 2 34567 89TJQ 456789",
                                             "27 576 0 2 34567 89TJQ 456789",
                                             "27 592 0 Q 2 456789 3456789TJ",
                                             "27 592 0 Q 2 3456789 456789TJ",
                                             "27 595 0 9 2 45678 3456789TJQ",
                                             "27 595 0 9 2 345678 456789TJQ",
                                             "27 599 0 4 2 56789 3456789TJQ",
                                             "27 599 0 4 2 3456789 56789TJQ",
                                             "27 600 0 3 2 456789 456789TJQ",
                                             "23 571 0 3 T J Q 2 445566778899",
                                             "21 560 0 3 T J Q 2 99 4455667788",
                                             "21 564 0 3 T J Q 2 44 5566778899",
                                         }));
}

TEST_F(GoldenTest, LeadWithPlanesAndTheRocket) {
  ExpectSummary(Ranked("33344455566678BR"), 92,
                {"27 1369 0 345678 33445566 BR", "27 1789 0 33344478 555666 BR",
                 "25 510 0 B R 345678 33445566", "21 1427 0 7 333 444 555 6668 BR"});
}

TEST_F(GoldenTest, LeadWithTwoTwosAndTheRocket) {
  ExpectSummary(Ranked("3456789TJQKA22BR"), 64,
                {"27 1415 0 22 3456789TJQKA BR", "27 1415 0 22 3456789TJQKA BR",
                 "25 556 0 B R 22 3456789TJQKA", "21 1362 0 3 2 2 45678 9TJQKA BR"});
}

TEST_F(GoldenTest, Answers) {
  // The planes on 444 and above are never tried: the failed attempts on 333444 took their values out.
  EXPECT_TRUE(Ranked("3334445556667778", "33344456").empty());
  EXPECT_TRUE(Ranked("334455667788TJQKA2", "345678").empty());
  ExpectSummary(Ranked("3456789TJQKKAA222", "55"), 79,
                {"29 535 65 KK AA222 3456789TJQ", "29 554 64 AA K222 3456789TJQK",
                 "29 535 64 AA KK222 3456789TJQ", "23 490 63 22 K A 2 TJQKA 3456789"});
}

std::uint64_t Fnv1a(std::uint64_t hash, const std::string& text) {
  for (unsigned char c : text)
    hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// A signature over the ranked lists of 240 dealt hands, leads and answers: the text hashed is what
// `landlord-sim decompose` prints for each request.
TEST_F(GoldenTest, SignatureOverDealtHands) {
  const char* targets[] = {"3", "22", "TTT", "33344", "34567", "334455", "77788845", "8888"};
  Deck deck;
  deck.CreateCards();
  std::uint64_t hash = 14695981039346656037ull;
  int requests = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomSource().SetSeed(seed);
    deck.Shuffle();
    CardTally hands[3];
    for (int i = 0; i < 54; ++i)
      hands[i < 51 ? i % 3 : 0].AddCard(deck.NextCard()->Value());
    for (int s = 0; s < 3; ++s) {
      const std::string hand = test::Text(hands[s]);
      const std::string target = targets[(seed + s) % 8];
      for (const std::string& request : {"lead " + hand, "beat " + hand + " " + target}) {
        const auto ranked = request[0] == 'l' ? Ranked(hand) : Ranked(hand, target);
        std::string text = request + "\n" + std::to_string(ranked.size()) + "\n";
        for (const auto& line : ranked)
          text += line + "\n";
        hash = Fnv1a(hash, text);
        ++requests;
      }
    }
  }
  EXPECT_EQ(requests, 240);
  EXPECT_EQ(hash, 8015198906128158812ull);
}

}  // namespace
}  // namespace landlord
