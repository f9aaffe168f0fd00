// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's roles, play ratings and lot choices, each on a small position built for it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "seats/TableFixture.h"

namespace landlord::test {
namespace {

using ComputerPlayerTest = TableTest;

std::string RatingsOf(ComputerPlayer& player, const Lot& lot) {
  std::string text;
  for (int j = 1; j <= lot.Count(); ++j) {
    if (j > 1) text += ' ';
    text += std::to_string(player.PlayRating(lot, j));
  }
  return text;
}

// ChooseLot's answer and its three counts, which start at -1 so that "left as they were" shows.
struct LotChoice {
  int Index = 0;
  int Weak = -1;
  int Controlled = -1;
  int Strong = -1;
};

LotChoice ChooseLotOf(CardArea& seat) {
  ComputerPlayer player(seat);
  const ChosenLot chosen = player.ChooseLot();
  return {chosen.Index, chosen.Classes.Weak, chosen.Classes.Controlled, chosen.Classes.Strong};
}

TEST_F(ComputerPlayerTest, RolesFollowTheLandlordFlags) {
  struct Case {
    int Landlord;
    int Seat;
    PartnerSide Side;
    int Partner;  // 0: none
    int Opponent;
  };
  const Case cases[] = {
      {1, 1, PartnerSide::None, 0, 3},     {1, 2, PartnerSide::Next, 3, 1},
      {1, 3, PartnerSide::Previous, 2, 1},  //
      {2, 1, PartnerSide::Previous, 3, 2}, {2, 2, PartnerSide::None, 0, 1},
      {2, 3, PartnerSide::Next, 1, 2},  //
      {3, 1, PartnerSide::Next, 2, 3},     {3, 2, PartnerSide::Previous, 1, 3},
      {3, 3, PartnerSide::None, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("landlord " + std::to_string(c.Landlord) + " seat " + std::to_string(c.Seat));
    Deal(c.Landlord, "3", "4", "5");
    ComputerPlayer player(Seat(c.Seat));
    EXPECT_EQ(player.Side(), c.Side);
    EXPECT_EQ(player.Partner(), c.Partner == 0 ? nullptr : &Seat(c.Partner));
    EXPECT_EQ(&player.Opponent(), &Seat(c.Opponent));
  }
}

// Seat 1 is a farmer, seat 2 the landlord; seat 3, the partner, never counts against a play.
TEST_F(ComputerPlayerTest, PlayRatingsOfAFarmer) {
  struct Case {
    const char* Landlord;
    std::vector<std::string_view> Plays;
    const char* Ratings;
  };
  const std::vector<Case> cases = {
      // The ace is beatable (by the small joker); the big joker is not.
      {"34B", {"A", "R"}, "4 7"},         // the lowest single, with an unbeatable single above: controlled
      {"34B", {"5", "A", "R"}, "4 2 7"},  // not the lowest any more: covered only
      {"34B", {"A", "55"}, "1 5"},        // nothing stops the ace; the landlord forms no pair
      {"34B", {"8", "8", "K"}, "0 0 1"},  // a split pair: twins
      {"34B", {"2", "2", "R"}, "4 4 7"},  // single twos are never twins
      {"34B", {"7777", "3"}, "10 1"},
      {"34", {"BR", "5"}, "15 7"},
      // Pairs: the rocket plays no part, and a four of a kind supplies pairs.
      {"3344BR", {"55", "9"}, "7 1"},
      {"36BR", {"55", "9"}, "5 1"},
      {"6666", {"55", "9"}, "1 7"},
      {"4444", {"55", "9"}, "7 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Landlord);
    Deal(2, "-", c.Landlord, "3");
    ComputerPlayer player(Seat(1));
    LotPath path;
    for (std::string_view play : c.Plays)
      path.Push(Cards(play));
    Lot lot;
    lot.AssignPath(path);
    EXPECT_EQ(RatingsOf(player, lot), c.Ratings);
  }
}

// For the landlord both farmers are opponents: a play is lacked or unbeatable only when it is so
// against each of them.
TEST_F(ComputerPlayerTest, TheLandlordTestsBothFarmers) {
  struct Case {
    const char* Farmer1;
    const char* Farmer3;
    const char* Play;
    bool Lack;
    bool Unbeatable;
  };
  const Case cases[] = {
      {"45", "78", "33", true, true},
      {"45", "77", "33", false, false},  // the second farmer forms and beats it
      {"44", "78", "55", false, true},   // the first forms a pair, but a lower one
      {"45", "6666", "55", false, false},
      {"45", "78", "7777", false, true},  // a bomb is never lacked
      {"45", "8888", "7777", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Farmer1) + " / " + c.Farmer3 + " vs " + c.Play);
    Deal(2, c.Farmer1, "-", c.Farmer3);
    ComputerPlayer player(Seat(2));
    EXPECT_EQ(player.OpponentsLack(Cards(c.Play)), c.Lack);
    EXPECT_EQ(player.Unbeatable(Cards(c.Play)), c.Unbeatable);
  }
}

TEST_F(ComputerPlayerTest, MeanRatingCountsTheClasses) {
  Deal(2, "-", "34B", "3");
  ComputerPlayer player(Seat(1));
  // Ratings 4, 2, 7: (13 * 10) div 3.
  LotRating rated = player.MeanRating(MakeLot({"5", "A", "R"}));
  EXPECT_EQ(rated.Mean, 43);
  EXPECT_EQ(rated.Classes.Weak, 1);
  EXPECT_EQ(rated.Classes.Controlled, 1);
  EXPECT_EQ(rated.Classes.Strong, 1);
  // Ratings 0, 0, 1: a twin counts in no class.
  rated = player.MeanRating(MakeLot({"8", "8", "K"}));
  EXPECT_EQ(rated.Mean, 3);
  EXPECT_EQ(rated.Classes.Weak, 1);
  EXPECT_EQ(rated.Classes.Controlled, 0);
  EXPECT_EQ(rated.Classes.Strong, 0);
}

TEST_F(ComputerPlayerTest, CountBombsCountsBombsAndTheRocket) {
  EXPECT_EQ(ComputerPlayer::CountBombs(MakeLot({"3", "7777", "BR", "2222"})), 3);
  EXPECT_EQ(ComputerPlayer::CountBombs(MakeLot({"3", "44", "555"})), 0);
}

// The landlord holds a pair of kings and a two: runs are lacked (5), a pair of aces or twos is
// unbeatable (7), and low singles are exposed (1). Each case fills seat 1's lots, ranked as a search
// ranks them, and ChooseLot takes lot 2.
TEST_F(ComputerPlayerTest, ChooseLotTakesTheLotItsRulesPrefer) {
  struct Case {
    const char* Name;
    std::initializer_list<std::initializer_list<std::string_view>> Lots;
    std::vector<int> Ratings;  // of the lots as ranked
    LotChoice Choice;
  };
  const Case cases[] = {
      {"WeighsOnlyLotsWithinFourOfTheBest",
       {
           {"3456789TJQK", "3", "4"},         // mean 23
           {"3456789T", "AA", "3", "4"},      // mean 35: still weighed
           {"345678", "AA", "22", "3", "4"},  // mean 42: beyond the window
       },
       {21, 17, 15},
       {2, 2, 0, 2}},
      // The counts stay those of the lot weighed before.
      {"TakesTheWholeHandInOnePlayAtOnce",
       {
           {"3456789TJQ", "AA"},  // no weak play
           {"3456789TJ"},         // one play
       },
       {21, 17},
       {2, 0, 0, 2}},
      {"PrefersFewWeakPlaysToABetterMean",
       {
           {"3456789TJQK", "3", "4"},  // two weak plays, mean 23
           {"3456789TJ", "4", "4"},    // no weak play (twins), mean 16
       },
       {21, 17},
       {2, 0, 0, 1}},
      {"PrefersFewerPlaysAtAnEqualMean",
       {
           {"3456789TJQK", "AA", "4", "4", "3", "5"},  // six plays, mean 23
           {"3456789TJQ", "3", "4"},                   // three plays, mean 23
       },
       {23, 19},
       {2, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Deal(2, "34", "KK2", "5");
    FillLots(1, c.Lots);
    std::vector<int> ratings;
    for (int k = 1; k <= Seat(1).Lots.Count(); ++k)
      ratings.push_back(Seat(1).Lots.Items(k).Rating());
    EXPECT_EQ(ratings, c.Ratings);
    if (ratings != c.Ratings) continue;  // not the position the case describes
    const LotChoice choice = ChooseLotOf(Seat(1));
    EXPECT_EQ(choice.Index, c.Choice.Index);
    EXPECT_EQ(choice.Weak, c.Choice.Weak);
    EXPECT_EQ(choice.Controlled, c.Choice.Controlled);
    EXPECT_EQ(choice.Strong, c.Choice.Strong);
  }
}

// The landlord holds a nine and a king, so a low single is one below the king.
TEST_F(ComputerPlayerTest, FindSafeLotAllowsOneLowSingle) {
  Deal(2, "468A", "9K", "35");
  FillLots(1, {
                  {"4", "6", "89TJQ"},  // two low singles
                  {"4", "2", "AA"},     // one; the two is not low
              });
  ComputerPlayer player(Seat(1));
  EXPECT_EQ(player.FindSafeLot(0, 1), 2);
  // Its first play, the four, is beatable.
  EXPECT_EQ(player.FindSafeLot(1, 1), 0);
}

TEST_F(ComputerPlayerTest, SpoilsHandComparesWithTheWholeHandLed) {
  // "34567" led whole rates 9; an answer spoils it when its lot rates below 4.
  Deal(2, "34567", "9K", "3");
  ComputerPlayer player(Seat(1));
  EXPECT_TRUE(player.SpoilsHand(MakeLot({"6", "3", "4", "5", "7"})));
  EXPECT_TRUE(player.SpoilsHand(MakeLot({"33", "4", "5", "6"})));
  EXPECT_FALSE(player.SpoilsHand(MakeLot({"33", "44", "5"})));
}

// Ratings of the farmer's lot {4, 88, A} against the landlord's 5 and 9: 4 (the four, covered by the
// ace), 5 (the landlord has no pair), 7 (the ace).
TEST_F(ComputerPlayerTest, PlayByRatingLeadsExposedPlaysFirstOnlyWhileABombIsOut) {
  struct Case {
    const char* Partner;
    std::vector<std::string_view> Plays;
    const char* Played;
  };
  const std::vector<Case> cases = {
      {"3", {"4", "88", "A"}, "A"},     // no bomb out: the first play rated above 5
      {"3333", {"4", "88", "A"}, "4"},  // four threes out: the first play rated below 5
      {"3", {"4", "88"}, "88"},         // nothing above 5: the first above 4
      {"3333", {"88", "A"}, "88"},      // nothing below 5: the first above 4
      {"3333", {"88", "4", "A"}, "4"},  // a play rated 5 is not below 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Partner);
    Deal(2, "488A", "59", c.Partner);
    ComputerPlayer player(Seat(1));
    LotPath path;
    for (std::string_view play : c.Plays)
      path.Push(Cards(play));
    Lot lot;
    lot.AssignPath(path);
    Outcome.clear();
    Seat(1).Mode = TurnMode::Computer;
    player.PlayByRating(lot);
    RunNow(Seat(1).Perform(player.Choice()));
    EXPECT_EQ(Outcome, std::string("1:") + c.Played + ";");
  }
}

}  // namespace
}  // namespace landlord::test
