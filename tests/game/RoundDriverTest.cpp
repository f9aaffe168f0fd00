// SPDX-License-Identifier: GPL-3.0-or-later
// The round driver's order of events: bidding both ways, the human's play button, the turn protocol,
// the multiplier and the round's end.
#include <gmock/gmock.h>

#include "game/DriverFixture.h"

namespace landlord::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Seats 1 and 2 hold two of every value from three to ten and one jack each: no bomb, no rocket, and
// nothing above a jack. The human gets every card from the queen up.
constexpr std::string_view kFarmerHand = "33445566778899TTJ";
constexpr std::string_view kSpringKept = "JBR";
// With the kept cards "AAR", seat 1 needs fewer plays than seat 2.
constexpr std::string_view kStrongHand = "3456789TJQKA2222B";
constexpr std::string_view kWeakHand = "33557799JJKK468TQ";

// "查看积分表" shows the table only once a round of the game has been scored.
TEST_F(DriverTest, ScoreTableViewNeedsARecordedRound) {
  Driver.SpeedButton6Click();
  EXPECT_THAT(Screen.Lines("score"), IsEmpty());
  TRoundOutcome outcome;
  Book.Record(outcome, Driver.SeatNames);
  Driver.SpeedButton6Click();
  EXPECT_EQ(Screen.Lines("score").size(), 1u);
}

TEST_F(DriverTest, HumanTakesTheRoleAndMustLead) {
  Screen.OnBid = [this](TRoundDriver& driver) {
    EXPECT_EQ(Button(driver.Button6), "1 1 当地主");
    EXPECT_EQ(Button(driver.Button7), "1 1 不当");
    driver.Button6Click();
  };
  Screen.OnHumanTurn = [this](TRoundDriver& driver) {
    EXPECT_EQ(Button(driver.Button1), "1 0 出牌");
    EXPECT_EQ(driver.Table().Hand(3).Count(), 20);
    EXPECT_EQ(driver.Table().Hand(3).RunStatus, rsManual);
    driver.Button1Click();  // disabled: nothing happens
    EXPECT_TRUE(driver.HumanTurn);
    Exit();
  };
  Play(1);

  EXPECT_EQ(Driver.LandSeat, 3);
  EXPECT_TRUE(Table.Hand(3).Overlord);
  EXPECT_FALSE(Table.Hand(1).Overlord);
  EXPECT_EQ(Screen.Lines("pause"),
            (std::vector<std::string>{"pause kept", "pause kept", "pause kept", "pause landlord"}));
  EXPECT_THAT(Screen.Log, Contains("landlord 3 asked 1"));
  EXPECT_THAT(Screen.Log, Contains("landbadge 3 1"));
  EXPECT_EQ(Book.RecordCount(), 0);
  EXPECT_FALSE(Driver.LoopRunning());
}

struct TBidCase {
  const char* Name;
  std::uint32_t Draw;
  std::string_view Hand1;
  std::string_view Hand2;
  std::string_view Kept;
  int Landlord;
};

void PrintTo(const TBidCase& bid, std::ostream* os) {
  *os << "hands " << bid.Hand1 << " " << bid.Hand2 << ", kept " << bid.Kept;
}

class BidTest : public DriverTest, public ::testing::WithParamInterface<TBidCase> {};

// The human declines, or is not asked; the stronger computer hand with the kept cards takes the role,
// and seat 2 takes it on equal ratings.
TEST_P(BidTest, ComputersChooseTheLandlord) {
  const TBidCase& bid = GetParam();
  Screen.OnDealt = [&](TRoundDriver& driver) {
    RigDeal(bid.Hand1, bid.Hand2, bid.Kept);
    if (bid.Landlord == 1) {
      ASSERT_GT(driver.KeptCardRating(1), driver.KeptCardRating(2));
    } else {
      ASSERT_EQ(driver.KeptCardRating(1), driver.KeptCardRating(2));
    }
  };
  Screen.OnBid = [](TRoundDriver& driver) { driver.Button7Click(); };
  Screen.OnHumanTurn = [this](TRoundDriver&) { Exit(); };
  std::vector<int> counts;
  Screen.OnTurnStarting = [&](TRoundDriver& driver, int) {
    if (counts.empty())
      for (int seat = 1; seat <= 3; ++seat)
        counts.push_back(driver.Table().Hand(seat).Count());
  };
  Play(bid.Draw);

  EXPECT_EQ(Driver.LandSeat, bid.Landlord);
  std::vector<int> dealt(3, 17);
  dealt[bid.Landlord - 1] = 20;
  EXPECT_EQ(counts, dealt);
  EXPECT_THAT(Screen.Log,
              Contains("landlord " + std::to_string(bid.Landlord) + " asked " + std::to_string(bid.Draw)));
  EXPECT_EQ(Screen.Lines("wait-bid").size(), bid.Draw);
  if (bid.Draw == 0) {
    EXPECT_THAT(Screen.Log, Not(Contains("bidbuttons 1 1 当地主 / 1 1 不当")));
  }
  // The landlord leads: the first turn is its own, on an empty table.
  EXPECT_EQ(Screen.Lines("start").front(), "start " + std::to_string(bid.Landlord) + " table -");
}

INSTANTIATE_TEST_SUITE_P(Bidding, BidTest,
                         ::testing::Values(TBidCase{"SeatOneStronger", 1, kStrongHand, kWeakHand, "AAR", 1},
                                           TBidCase{"EqualRatings", 1, kFarmerHand, kFarmerHand, "QKA", 2},
                                           TBidCase{"NotAsked", 0, kFarmerHand, kFarmerHand, "QKA", 2},
                                           TBidCase{"NotAskedSeatOne", 0, kStrongHand, kWeakHand, "AAR", 1}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// The human follows a computer's play: any selection reads "出牌" and enables the button only when it
// beats the table; an empty selection reads "Pass" again, and the button passes.
TEST_F(DriverTest, PlayButtonFollowsTheSelection) {
  Screen.OnDealt = [this](TRoundDriver&) { RigDeal(kStrongHand, kWeakHand, "AAR"); };
  Screen.OnBid = [](TRoundDriver& driver) { driver.Button7Click(); };
  int turns = 0;
  Screen.OnHumanTurn = [&](TRoundDriver& driver) {
    if (++turns > 1) return Exit();
    ASSERT_GT(driver.TablePlay.Total(), 0);
    EXPECT_EQ(Button(driver.Button1), "1 1 Pass");
    Select("35");  // no pattern
    EXPECT_EQ(Button(driver.Button1), "1 0 出牌");
    driver.Button1Click();
    EXPECT_TRUE(driver.HumanTurn);
    Deselect("35");
    EXPECT_EQ(Button(driver.Button1), "1 1 Pass");
    Select("3");  // a pattern that beats no play
    EXPECT_EQ(Button(driver.Button1), "1 0 出牌");
    Deselect("3");
    driver.Button1Click();
    EXPECT_FALSE(driver.HumanTurn);
  };
  Play(0);

  Screen.Log = Screen.Before("EXIT");
  EXPECT_EQ(Screen.Lines("turn 3"), std::vector<std::string>{"turn 3 -"});
  EXPECT_EQ(Table.Hand(3).Count(), 17);
}

// A spring: the human landlord leads four bombs and the rocket, both farmers pass every time, and the
// human goes out. Every bomb and the rocket double the stakes, the spring doubles them once more.
TEST_F(DriverTest, SpringRoundWithBombs) {
  int rounds = 0;
  Screen.OnDealt = [&](TRoundDriver& driver) {
    ++rounds;
    EXPECT_TRUE(FirstCardWentTo(rounds == 1 ? 1 : 3)) << "round " << rounds;
    EXPECT_TRUE(driver.Table().Hand(1).ShowDeck());
    if (rounds == 1) RigDeal(kFarmerHand, kFarmerHand, kSpringKept);
  };
  Screen.OnBid = [&](TRoundDriver& driver) {
    if (rounds > 1) return Exit();
    driver.Button6Click();
  };
  const std::vector<std::string_view> plays{"QQQQ", "KKKK", "AAAA", "2222", "BR", "JJ"};
  std::size_t next = 0;
  Screen.OnHumanTurn = [&](TRoundDriver& driver) {
    if (rounds > 1) return Exit();
    ASSERT_LT(next, plays.size());
    EXPECT_EQ(driver.TablePlay.Total(), 0) << "both farmers passed";
    EXPECT_EQ(Button(driver.Button1), "1 0 出牌");
    Select(plays[next++]);
    EXPECT_EQ(Button(driver.Button1), "1 1 出牌");
    driver.Button1Click();
  };
  std::vector<std::string> firstRound;
  Screen.OnScoreTable = [&](TRoundDriver& driver) {
    firstRound = Screen.Log;
    EXPECT_EQ(driver.Multiple, 32);
    EXPECT_EQ(driver.BombCount, 5);
    EXPECT_TRUE(driver.OnlyLandPlayed);
    EXPECT_EQ(driver.LastWinner, 3);
    driver.AnswerScoreTable(TScoreAnswer::Continue);  // "继续玩"
  };
  Play(1);

  EXPECT_EQ(rounds, 2);
  Screen.Log = firstRound;
  EXPECT_EQ(Screen.Lines("turn 3"), (std::vector<std::string>{"turn 3 QQQQ", "turn 3 KKKK", "turn 3 AAAA",
                                                              "turn 3 2222", "turn 3 BR", "turn 3 JJ"}));
  EXPECT_EQ(Screen.Lines("turn 1"), std::vector<std::string>(5, "turn 1 -"));
  EXPECT_EQ(Screen.Lines("turn 2"), std::vector<std::string>(5, "turn 2 -"));
  EXPECT_EQ(Screen.Lines("turn").back(), "turn 3 JJ") << "no turn after the hand is empty";
  EXPECT_THAT(Screen.Log, Contains("passbadge 1 1"));
  EXPECT_THAT(Screen.Log, Contains("passbadge 2 1"));
  ASSERT_EQ(Book.RecordCount(), 1);
  EXPECT_EQ(Book.Row(1).Totals, (std::array<int, 3>{-192, -192, 384}));
  EXPECT_EQ(Book.CellText(1, 4), "玩家");
  EXPECT_EQ(Book.CellText(1, 5), "5");
}

struct TPlayCase {
  const char* Name;
  bool Overlord;
  std::string_view Cards;
  int Multiple;
  int BombCount;
  bool OnlyLandPlayed;
};

void PrintTo(const TPlayCase& play, std::ostream* os) {
  *os << play.Cards << (play.Overlord ? " by the landlord" : " by a farmer");
}

class PlayStartTest : public DriverTest, public ::testing::WithParamInterface<TPlayCase> {};

// Each play's start makes its seat the owner of the table play; bombs and the rocket double.
TEST_P(PlayStartTest, RecordsThePlay) {
  const TPlayCase& play = GetParam();
  TMulCard& seat = Table.Hand(2);
  seat.Overlord = play.Overlord;
  Driver.Multiple = 2;
  TCardArray cards;
  std::string error;
  ASSERT_TRUE(ParseCards(play.Cards, cards, error)) << error;
  Driver.MulCard3StartPopCard(seat, cards);
  EXPECT_EQ(Driver.TableOwner, 2);
  EXPECT_EQ(Driver.Multiple, play.Multiple);
  EXPECT_EQ(Driver.BombCount, play.BombCount);
  EXPECT_EQ(Driver.OnlyLandPlayed, play.OnlyLandPlayed);
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayStartTest,
                         ::testing::Values(TPlayCase{"LandlordSingle", true, "3", 2, 0, true},
                                           TPlayCase{"FarmerSingle", false, "3", 2, 0, false},
                                           TPlayCase{"Bomb", true, "7777", 4, 1, true},
                                           TPlayCase{"Rocket", false, "BR", 4, 1, false},
                                           TPlayCase{"FourWithTwo", true, "777734", 2, 0, true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

struct TKeyCase {
  const char* Name;
  std::string_view Typed;
  bool Seat1FaceDown;
  bool Seat2FaceDown;
};

void PrintTo(const TKeyCase& keys, std::ostream* os) {
  *os << "typed " << keys.Typed;
}

class RevealKeyTest : public DriverTest, public ::testing::WithParamInterface<TKeyCase> {};

// The computer hands are dealt face down; each sequence turns one of them over.
TEST_P(RevealKeyTest, TurnsAComputerHandOver) {
  Driver.SetRevealKeys("abcdefg", "abcxyzw");
  Table.Hand(1).SetShowDeck(true);
  Table.Hand(2).SetShowDeck(true);
  for (char key : GetParam().Typed)
    Driver.FormKeyPress(key);
  EXPECT_EQ(Table.Hand(1).ShowDeck(), GetParam().Seat1FaceDown);
  EXPECT_EQ(Table.Hand(2).ShowDeck(), GetParam().Seat2FaceDown);
}

INSTANTIATE_TEST_SUITE_P(Keys, RevealKeyTest,
                         ::testing::Values(TKeyCase{"First", "abcdefg", false, true},
                                           TKeyCase{"Second", "abcxyzw", true, false},
                                           TKeyCase{"FirstTwice", "abcdefgabcdefg", true, true},
                                           TKeyCase{"AfterNoise", "qqabcdefg", false, true},
                                           TKeyCase{"BreakingKeyStartsNothing", "aabcdefg", true, true},
                                           TKeyCase{"CaseSensitive", "ABCDEFG", true, true},
                                           TKeyCase{"Unfinished", "abcdef", true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace landlord::test
