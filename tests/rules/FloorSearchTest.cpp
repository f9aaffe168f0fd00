// SPDX-License-Identifier: GPL-3.0-or-later
// The searches that leave out what cannot matter must answer exactly as the full searches: a list
// filled through Collect holds the same entries in the same order as one filled with every lot of the
// plain walk, and the best-only searches give the rating at the top of that list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/DeadEnds.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

using test::Cards;

constexpr int kRandomHands = 300;

// Random hands of 8..20 cards from one deck (fixed seed), then hands the searches find hardest, and
// hands in which no run forms, walked on bit sets below the top level: pairs and single cards, and
// triples whose attachments may be twos or jokers.
std::vector<CardTally> Hands() {
  std::vector<CardTally> hands;
  std::mt19937 random(7);
  std::vector<int> deck = test::DeckValues();
  for (int i = 0; i < kRandomHands; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    const int size = 8 + static_cast<int>(random() % 13);
    CardTally hand;
    for (int k = 0; k < size; ++k)
      hand.AddCard(deck[k]);
    hands.push_back(hand);
  }
  for (const char* hand :
       {"34666778889TQQQKA222", "3444566678889JQKKKA2", "333467899JQQQKA222BR", "33334444555566667777",
        "3344556677889TJQKA2", "BR", "2222BR", "345678", "345678TTTQQQQABR", "33557799JJKK22BR",
        "3557799JKK2R", "333557799JJJKK222", "222BR"})
    hands.push_back(Cards(hand));
  return hands;
}

// "<rating> <tail> <head> <plays>" for every entry.
std::vector<std::string> Entries(const RankedLots& list) {
  std::vector<std::string> lines;
  for (int i = 1; i <= list.Count(); ++i) {
    lines.push_back(std::to_string(list.Items(i).Rating()) + " " + std::to_string(list.TailScores(i)) + " " +
                    std::to_string(list.HeadScores(i)) + " " + test::LotText(list.Items(i)));
  }
  return lines;
}

struct SearchResult {
  std::vector<std::string> Entries;
  bool Found = false;
};

constexpr int kEveryWorth = -1000;

// The list a seat's search fills (Collect) or one that takes every lot reported; a lead's search may
// start from a floor, LeastWorth.
SearchResult Ranked(const CardTally& hand, const CardTally* target, bool collect, bool plain = false,
                    int leastWorth = kEveryWorth) {
  HandSplitter lot;
  lot.PlainWalk = plain;
  RankedLots list;
  list.Mode = target == nullptr ? Ranking::Lead : Ranking::Beat;
  lot.OnFound = [&](HandSplitter& sender, const LotPath& path, int) {
    if (collect) {
      list.Collect(sender, path);
    } else {
      list.AddPath(path);
    }
  };
  if (target == nullptr && leastWorth != kEveryWorth) {
    lot.Decompose(hand, leastWorth);
  } else if (target == nullptr) {
    lot.Decompose(hand);
  } else {
    lot.SearchBeating(hand, *target);
  }
  return {Entries(list), lot.Found};
}

TEST(FloorSearchTest, CollectRanksTheSameEntriesAsEveryLot) {
  const std::vector<CardTally> targets = {Cards("3"), Cards("TT"), Cards("555"), Cards("34567"), Cards("9999")};
  int full = 0;
  int index = 0;
  for (const CardTally& hand : Hands()) {
    const SearchResult every = Ranked(hand, nullptr, false, true);
    EXPECT_EQ(Ranked(hand, nullptr, true).Entries, every.Entries) << test::Text(hand);
    if (every.Entries.size() == RankedLots::kCapacity) ++full;
    const CardTally& target = targets[index++ % targets.size()];
    const SearchResult answers = Ranked(hand, &target, false, true);
    const SearchResult collected = Ranked(hand, &target, true);
    EXPECT_EQ(collected.Entries, answers.Entries) << test::Text(hand) << " vs " << test::Text(target);
    EXPECT_EQ(collected.Found, answers.Found) << test::Text(hand) << " vs " << test::Text(target);
  }
  EXPECT_GT(full, 20);  // the floor only rises once a list is full
}

// The dead ends a thread learns in one search hold in every later one, and answers walked out of
// their order leave the list as it was: a hand is searched again and again as it loses its cards,
// against targets of every kind, with the dead ends of all the searches before (best-only ones
// among them, as the bidding and the players run) and by the plain walk.
TEST(FloorSearchTest, ShortcutsLeaveEveryListAsItWas) {
  const std::vector<CardTally> targets = {Cards("4"),    Cards("77"),     Cards("888"), Cards("45678"),
                                          Cards("JJJ9"), Cards("334455"), Cards("2")};
  std::mt19937 random(11);
  HandSplitter rater;
  int index = 0;
  for (CardTally hand : Hands()) {
    while (hand.Total() > 0) {
      const CardTally& target = targets[index++ % targets.size()];
      const int best = rater.BestRating(hand);
      EXPECT_EQ(rater.ReachesRating(hand, best - 2), best > 0) << test::Text(hand);
      for (const bool collect : {false, true}) {
        EXPECT_EQ(Ranked(hand, nullptr, collect).Entries, Ranked(hand, nullptr, collect, true).Entries)
            << test::Text(hand);
        const SearchResult remembered = Ranked(hand, &target, collect);
        const SearchResult walked = Ranked(hand, &target, collect, true);
        EXPECT_EQ(remembered.Entries, walked.Entries) << test::Text(hand) << " vs " << test::Text(target);
        EXPECT_EQ(remembered.Found, walked.Found) << test::Text(hand) << " vs " << test::Text(target);
      }
      // A few cards leave, as plays would take them.
      for (int k = 1 + static_cast<int>(random() % 3); k > 0 && hand.Total() > 0; --k)
        hand.RemoveCard(hand.ValueAt(1 + static_cast<int>(random() % hand.ValueCount())));
    }
  }
}

// Rests that can hold no run are known to the dead ends by the order of their values alone, but a
// two or a joker is no ace: it attaches to a triple only when nothing else is left. Each hand is
// answered after its twin, the same hand with its twos turned into aces, or the other way round.
TEST(FloorSearchTest, DeadEndsTellTwosFromAces) {
  struct Twins {
    const char* WithTwos;
    const char* WithAces;
    const char* Target;
  };
  for (const Twins& twins : {Twins{"344666777888TTJQQKK2", "344666777888TTJQQKKA", "44"},
                             Twins{"33467888TTQQQKKK2B", "33467888TTQQQKKKAB", "3"},
                             Twins{"445678999TTQQKKK2BR", "445678999TTQQKKKABR", "44"},
                             Twins{"333444567899TTQQK2R", "333444567899TTQQKAR", "3"}}) {
    const CardTally target = Cards(twins.Target);
    for (const bool twosFirst : {true, false}) {
      const CardTally first = Cards(twosFirst ? twins.WithTwos : twins.WithAces);
      const CardTally second = Cards(twosFirst ? twins.WithAces : twins.WithTwos);
      ThreadDeadEnds().Forget();
      Ranked(first, &target, true);
      EXPECT_EQ(Ranked(second, &target, true).Entries, Ranked(second, &target, true, true).Entries)
          << test::Text(second) << " after " << test::Text(first);
    }
  }
}

// The entries rated at least Rating, in their order.
std::vector<std::string> RatedAtLeast(const std::vector<std::string>& entries, int rating) {
  std::vector<std::string> kept;
  for (const std::string& entry : entries) {
    if (std::stoi(entry) >= rating) kept.push_back(entry);
  }
  return kept;
}

// A lead searched from a floor ranks every lot of at least the floor's worth as the whole search
// does, whether the floor lies below every lot, in the window a lead reads, or at the best worth,
// and no lot below it, not even the first ones that raise the best worth on the way.
TEST(FloorSearchTest, ALeadFromAFloorKeepsEveryLotAboveIt) {
  HandSplitter rater;
  for (const CardTally& hand : Hands()) {
    const int best = rater.BestRating(hand);
    const std::vector<std::string> whole = Ranked(hand, nullptr, true).Entries;
    for (const int below : {100, 6, 4, 2, 0}) {
      const int least = best - 1 - below;
      const std::vector<std::string> floored = Ranked(hand, nullptr, true, false, least).Entries;
      EXPECT_EQ(floored, RatedAtLeast(whole, least + 1)) << test::Text(hand) << " from worth " << least;
    }
  }
}

TEST(FloorSearchTest, BestRatingIsTheTopOfTheRankedList) {
  std::vector<CardTally> hands = Hands();
  hands.push_back(CardTally());
  hands.push_back(Cards("33334444555566667777B"));  // more cards than a hand: no lot
  HandSplitter lot;
  HandSplitter quiet;  // the best worth of a search with a handler that keeps nothing
  quiet.OnFound = [](HandSplitter&, const LotPath&, int) {};
  for (const CardTally& hand : hands) {
    const SearchResult every = Ranked(hand, nullptr, false);
    const int top = every.Entries.empty() ? 0 : std::stoi(every.Entries.front());
    EXPECT_EQ(lot.BestRating(hand), top) << test::Text(hand);
    quiet.Decompose(hand);
    if (top > 0) {
      EXPECT_EQ(1 + quiet.BestWorth(), top) << test::Text(hand);
    }
    for (int rating = top - 3; rating <= top + 2; ++rating)
      EXPECT_EQ(lot.ReachesRating(hand, rating), top > 0 && top >= rating) << test::Text(hand) << " " << rating;
  }
}

}  // namespace
}  // namespace landlord
