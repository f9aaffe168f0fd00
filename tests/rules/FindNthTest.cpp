// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/Candidates.h"

namespace landlord {
namespace {

using test::Cards;

// Every candidate of Code in Source as "<cards>@<cursor>", enumerated as the searches do.
std::vector<std::string> Candidates(const char* source, const char* code) {
  HandSplitter lot;
  const CardTally cards = Cards(source);
  std::vector<std::string> found;
  int cursor = 1;
  for (bool ok = lot.FindNth(cards, code, cursor); ok; ok = lot.FindNth(cards, code, ++cursor)) {
    found.push_back(test::Text(lot.Work()) + "@" + std::to_string(cursor));
    if (found.size() > 50) break;  // a cursor that never moves on
  }
  EXPECT_EQ(lot.Work().Total(), 0) << "a failed FindNth leaves Work empty";
  EXPECT_TRUE(lot.Path().Empty());
  return found;
}

struct Case {
  const char* Source;
  const char* Code;
  std::vector<std::string> Expect;
};

void ExpectCandidates(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(Candidates(c.Source, c.Code), c.Expect) << c.Source << " " << c.Code;
}

// The cursor is an entry number: most numerous values first, the highest first among equals.
TEST(FindNth, GroupsByEntry) {
  ExpectCandidates({
      {"4777J", "010", {"7@1", "J@2", "4@3"}},
      {"4777J", "020", {"77@1"}},  // ends at the first entry with fewer cards
      {"3333", "020", {"33@1"}},
      {"3333", "040", {"3333@1"}},
  });
}

// The cursor is the lowest start value; each run takes exactly its group of each value.
TEST(FindNth, RunsByStartValue) {
  ExpectCandidates({
      {"345678T", "91F", {"34567@1", "45678@2"}},
      {"334455667", "92D", {"334455@1", "445566@2"}},
      {"3334445556", "93C", {"333444@1", "444555@2"}},
      {"TJQKA2", "91F", {"TJQKA@8"}},
      {"2345678", "91F", {"34567@1", "45678@2"}},
      {"345679TJQKA", "91F", {"34567@1", "9TJQK@7", "TJQKA@8"}},  // past a gap
      {"3456789TJQKA2", "91M", {"3456789TJQKA@1"}},               // the longest there is
      {"33445577", "92D", {"334455@1"}},
  });
}

// The cursor is 100 * triple entry + attachment entry; a two or a joker attaches only when every
// value held is one.
TEST(FindNth, TripleWithAttachment) {
  ExpectCandidates({
      {"3335558", "131", {"3555@102", "5558@103", "3335@201", "3338@203"}},
      {"3334455", "132", {"33355@102", "33344@103"}},
      {"55557779", "131", {}},  // the first entry is four of a kind
      {"77792", "131", {"7779@103"}},
      {"33342B", "131", {"3334@104"}},
      {"222B", "131", {"222B@102"}},
  });
}

// The search takes a triple with its attachment out of the rest by entry: the tally left, entry order
// included, is what Subtract of the candidate leaves, whether the attachment's entry stands before the
// triple's or after it.
TEST(FindNth, TakeTripleWithLeavesWhatSubtractLeaves) {
  auto entries = [](const CardTally& cards) {
    std::string text;
    for (int i = 1; i <= cards.ValueCount(); ++i)
      text += std::to_string(cards.ValueAt(i)) + "x" + std::to_string(cards.CountAt(i)) + " ";
    return text + "total " + std::to_string(cards.Total());
  };
  for (const char* source : {"3335558", "33344455", "333444555666778", "77792", "222B", "3334", "333555"}) {
    for (const char* code : {"131", "132"}) {
      HandSplitter lot;
      const CardTally cards = Cards(source);
      int cursor = 1;
      for (bool ok = lot.FindNth(cards, code, cursor); ok; ok = lot.FindNth(cards, code, ++cursor)) {
        CardTally bySubtract = cards;
        bySubtract.Subtract(lot.Work());
        CardTally byEntry = cards;
        TakeTripleWith(byEntry, code[2] - '0', cursor);
        EXPECT_EQ(entries(byEntry), entries(bySubtract)) << source << " less " << test::Text(lot.Work());
      }
    }
  }
}

// The cursor is 100 * run start + the entry the attachments come from.
TEST(FindNth, PlanesWithAttachments) {
  ExpectCandidates({
      {"33344456", "2C1", {}},  // exactly one plane: the attachments must leave a card
      {"333444569", "2C1", {"33344469@101", "33344456@102"}},
      {"3334445556789", "2D1", {"333444555789@101", "333444555678@102"}},
      {"33344455667", "2C2", {"3334445566@101"}},
      {"3334445566", "2C2", {}},
      {"333444256", "2C1", {}},  // a two in the attachment entry ends the attempt
  });
}

// A failed attempt does not give back the values it took out: the planes from 444 on are never
// tried here, although 444555 with 3 and 7 or 8 would be one.
TEST(FindNth, FailedPlaneAttemptKeepsItsValuesOut) {
  EXPECT_EQ(Candidates("33344455578", "2C1"), (std::vector<std::string>{"33344458@101", "33344478@102"}));
}

TEST(FindNth, CodesWithoutCandidates) {
  ExpectCandidates({
      {"BR", "999", {}},
      {"333345", "411", {}},
      {"33335566", "422", {}},
      {"34567", "", {}},
  });
}

}  // namespace
}  // namespace landlord
