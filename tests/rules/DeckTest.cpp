// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/Deck.h"
#include "rules/Random.h"

namespace landlord {
namespace {

using test::Cards;

// Checks the random source and the deck that draws on it, from card identities through shuffling
// to what the deck reports about unplayed cards. A deal seeds the shared random source, shuffles,
// then draws until the deck is empty, so its order can be repeated from the seed. Values run from
// 1 for a three to 13 for a two, with 14 and 15 for the jokers B and R.
TEST(RandomSource, DrawStepsTheSeedAndTakesTheUpperHalfOfTheProduct) {
  RandomGenerator random;
  random.SetSeed(0);
  // The rows form one sequence: the seed carries over from draw to draw, so the same 54 gives 0, 1
  // and 46, and reordering the rows would change the results.
  const std::uint32_t expected[][2] = {{54, 0}, {54, 1}, {54, 46}, {10, 2}, {1000, 272}};
  for (const auto& [n, result] : expected)
    EXPECT_EQ(random.Draw(n), result) << "n " << n;
  EXPECT_EQ(random.GetSeed(), 1172187917u);
}

TEST(RandomSource, ReseedReadsTheMillisecondOfTheDay) {
  RandomGenerator random;
  random.Reseed();
  EXPECT_LT(random.GetSeed(), 24u * 60 * 60 * 1000);
}

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override { deck.CreateCards(); }

  // Cards in deal order after a shuffle from Seed, as values in the notation.
  std::vector<Card*> Deal(std::uint32_t seed) {
    // The seed must be set before Shuffle, which takes its random numbers from this shared source.
    RandomSource().SetSeed(seed);
    deck.Shuffle();
    std::vector<Card*> dealt;
    while (Card* card = deck.NextCard())
      dealt.push_back(card);
    return dealt;
  }

  Deck deck;
};

TEST_F(DeckTest, SlotsStartWithTheirIdentities) {
  const struct {
    int Slot;
    int Value;
    // Slots 1 to 52 hold four suits per value, slot = 4 * (value - 1) + suit: slot 5 is value 2,
    // suit 1. The jokers follow, both with suit 1.
    int Suit;
  } expected[] = {{1, 1, 1}, {2, 1, 2}, {5, 2, 1}, {52, 13, 4}, {53, 14, 1}, {54, 15, 1}};
  for (const auto& e : expected) {
    EXPECT_EQ(deck.Cards(e.Slot)->Value(), e.Value) << "slot " << e.Slot;
    EXPECT_EQ(deck.Cards(e.Slot)->Suit(), e.Suit) << "slot " << e.Slot;
  }
}

TEST_F(DeckTest, ShuffleDealsEverySlotOnceThenNothing) {
  const auto dealt = Deal(777);
  ASSERT_EQ(dealt.size(), 54u);
  // The set drops duplicates, so 54 distinct pointers prove that no card was dealt twice.
  EXPECT_EQ(std::set<Card*>(dealt.begin(), dealt.end()).size(), 54u);
  EXPECT_EQ(deck.NextCard(), nullptr);
  EXPECT_EQ(deck.Remaining(), 0);
}

TEST_F(DeckTest, ShuffleGathersTheCardsFaceDownExceptSlotTwo) {
  Deal(5);
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    EXPECT_EQ(deck.Cards(slot)->FaceDown(), slot != 2) << "slot " << slot;
    EXPECT_FALSE(deck.Cards(slot)->Visible()) << "slot " << slot;
  }
}

// The same seed deals the same cards forever: these deals are pinned.
TEST_F(DeckTest, SeedDealsAFixedOrder) {
  const auto dealt = Deal(12345);
  const int firstSlots[] = {15, 25, 9, 6, 17, 27, 54, 49, 23, 33, 22, 40, 1, 38, 41, 8, 14};
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(dealt[i], deck.Cards(firstSlots[i])) << "card " << i + 1;
  for (const auto& [seed, hands] : std::vector<std::pair<std::uint32_t, std::vector<std::string>>>{
           {12345, {"3344667TJJQAAA22R", "3367778999TJQKA22", "45555889TTJQQKKKB", "468"}},
           {20261218, {"3455667789JJQQKKB", "334568TTTJJQKAA22", "34457788999TQAA2R", "6K2"}}}) {
    const auto cards = Deal(seed);
    CardTally seats[4];
    // The first 51 cards go round three seats and the last three form the fourth group. Card 7 (i
    // = 6) comes from slot 54, so seat 0 holds the R.
    for (int i = 0; i < 54; ++i)
      seats[i < 51 ? i % 3 : 3].AddCard(cards[i]->Value());
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(test::Text(seats[s]), hands[s]) << "seed " << seed << " seat " << s;
  }
}

TEST_F(DeckTest, ShuffleRefillsUnplayed) {
  Deal(1);
  // One card of each value except 14 leaves the tally, so the next shuffle has 14 cards to put
  // back.
  for (int value = 1; value <= 13; ++value)
    deck.CardPlayed(value);
  deck.CardPlayed(15);
  Deal(2);
  EXPECT_EQ(deck.Unplayed().Total(), 54);
  for (int value = 1; value <= 15; ++value)
    EXPECT_EQ(deck.Unplayed().CountOf(value), value <= 13 ? 4 : 1);
}

TEST_F(DeckTest, CardPlayedOfAnAbsentValueChangesNothing) {
  Deal(1);
  deck.CardPlayed(14);
  // Only one card has value 14, so the second call must lower neither its count nor the total: 54
  // - 1 = 53.
  deck.CardPlayed(14);
  EXPECT_EQ(deck.Unplayed().CountOf(14), 0);
  EXPECT_EQ(deck.Unplayed().Total(), 53);
}

TEST_F(DeckTest, HighestOutside) {
  Deal(1);
  EXPECT_EQ(deck.HighestOutside(Cards("-")), 15);
  EXPECT_EQ(deck.HighestOutside(Cards("R")), 14);
  // The hand holds one two, so three others are still outside and 13 is the answer.
  EXPECT_EQ(deck.HighestOutside(Cards("BR2")), 13);
  deck.CardPlayed(15);
  EXPECT_EQ(deck.HighestOutside(Cards("B")), 13);
  CardTally everything;
  everything.Assign(deck.Unplayed());
  // With every unplayed card in the hand nothing is outside, which is reported as 0.
  EXPECT_EQ(deck.HighestOutside(everything), 0);
}

TEST_F(DeckTest, OutsideHasBomb) {
  Deal(1);
  EXPECT_TRUE(deck.OutsideHasBomb(Cards("-")));
  // Every value split between hand and table leaves the jokers.
  EXPECT_TRUE(deck.OutsideHasBomb(Cards("3456789TJQKA2")));
  deck.CardPlayed(15);
  // One card of each value in hand leaves at most three outside, and with R played the joker pair
  // is broken too.
  EXPECT_FALSE(deck.OutsideHasBomb(Cards("3456789TJQKA2")));
  EXPECT_TRUE(deck.OutsideHasBomb(Cards("3456789TJQK2")));  // all four aces outside
  EXPECT_FALSE(deck.OutsideHasBomb(Cards("3456789TJQKA2B")));
}

TEST_F(DeckTest, SecondCreateCardsDoesNothing) {
  Card* first = deck.Cards(1);
  deck.CreateCards();
  // Pointers taken before a repeated call must stay valid, so the same object has to remain in the
  // slot.
  EXPECT_EQ(deck.Cards(1), first);
}

}  // namespace
}  // namespace landlord
