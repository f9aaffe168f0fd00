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
  Driver.ShowScores();
  EXPECT_THAT(Screen.Lines("score"), IsEmpty());
  RoundOutcome outcome;
  Book.Record(outcome, Driver.SeatNames());
  Driver.ShowScores();
  EXPECT_EQ(Screen.Lines("score").size(), 1u);
}

TEST_F(DriverTest, HumanTakesTheRoleAndMustLead) {
  Screen.OnBid = [](RoundDriver& driver) {
    EXPECT_EQ(Button(driver.TakeButton()), "1 1 当地主");
    EXPECT_EQ(Button(driver.DeclineButton()), "1 1 不当");
    driver.TakeLandlord();
  };
  Screen.OnHumanTurn = [this](RoundDriver& driver) {
    EXPECT_EQ(Button(driver.PlayButton()), "1 0 出牌");
    EXPECT_EQ(driver.Table().Hand(3).Count(), 20);
    EXPECT_EQ(driver.Table().Hand(3).Mode, TurnMode::Human);
    driver.PlayOrPass();  // disabled: nothing happens
    EXPECT_TRUE(driver.Round().HumanTurn);
    Exit();
  };
  Play(1);

  EXPECT_EQ(Driver.Round().LandSeat, 3);
  EXPECT_TRUE(Table.Hand(3).isLandlord);
  EXPECT_FALSE(Table.Hand(1).isLandlord);
  EXPECT_EQ(Screen.Lines("pause"),
            (std::vector<std::string>{"pause kept", "pause kept", "pause kept", "pause landlord"}));
  EXPECT_THAT(Screen.Log, Contains("landlord 3 asked 1"));
  EXPECT_THAT(Screen.Log, Contains("landbadge 3 1"));
  EXPECT_EQ(Book.RecordCount(), 0);
  EXPECT_FALSE(Driver.LoopRunning());
}

struct BidCase {
  const char* Name;
  std::uint32_t Draw;
  std::string_view Hand1;
  std::string_view Hand2;
  std::string_view Kept;
  int Landlord;
};

void PrintTo(const BidCase& bid, std::ostream* os) {
  *os << "hands " << bid.Hand1 << " " << bid.Hand2 << ", kept " << bid.Kept;
}

class BidTest : public DriverTest, public ::testing::WithParamInterface<BidCase> {};

// The human declines, or is not asked; the stronger computer hand with the kept cards takes the role,
// and seat 2 takes it on equal ratings.
TEST_P(BidTest, ComputersChooseTheLandlord) {
  const BidCase& bid = GetParam();
  Screen.OnDealt = [&](RoundDriver& driver) {
    RigDeal(bid.Hand1, bid.Hand2, bid.Kept);
    if (bid.Landlord == 1) {
      ASSERT_GT(driver.KeptCardRating(1), driver.KeptCardRating(2));
    } else {
      ASSERT_EQ(driver.KeptCardRating(1), driver.KeptCardRating(2));
    }
  };
  Screen.OnBid = [](RoundDriver& driver) { driver.DeclineLandlord(); };
  Screen.OnHumanTurn = [this](RoundDriver&) { Exit(); };
  std::vector<int> counts;
  Screen.OnTurnStarting = [&](RoundDriver& driver, int) {
    if (counts.empty())
      for (int seat = 1; seat <= 3; ++seat)
        counts.push_back(driver.Table().Hand(seat).Count());
  };
  Play(bid.Draw);

  EXPECT_EQ(Driver.Round().LandSeat, bid.Landlord);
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
                         ::testing::Values(BidCase{"SeatOneStronger", 1, kStrongHand, kWeakHand, "AAR", 1},
                                           BidCase{"EqualRatings", 1, kFarmerHand, kFarmerHand, "QKA", 2},
                                           BidCase{"NotAsked", 0, kFarmerHand, kFarmerHand, "QKA", 2},
                                           BidCase{"NotAskedSeatOne", 0, kStrongHand, kWeakHand, "AAR", 1}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// The human follows a computer's play: any selection reads "出牌" and enables the button only when it
// beats the table; an empty selection reads "Pass" again, and the button passes.
TEST_F(DriverTest, PlayButtonFollowsTheSelection) {
  Screen.OnDealt = [this](RoundDriver&) { RigDeal(kStrongHand, kWeakHand, "AAR"); };
  Screen.OnBid = [](RoundDriver& driver) { driver.DeclineLandlord(); };
  int turns = 0;
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (++turns > 1) return Exit();
    ASSERT_GT(driver.Round().TablePlay.Total(), 0);
    EXPECT_EQ(Button(driver.PlayButton()), "1 1 Pass");
    Select("35");  // no pattern
    EXPECT_EQ(Button(driver.PlayButton()), "1 0 出牌");
    driver.PlayOrPass();
    EXPECT_TRUE(driver.Round().HumanTurn);
    Deselect("35");
    EXPECT_EQ(Button(driver.PlayButton()), "1 1 Pass");
    Select("3");  // a pattern that beats no play
    EXPECT_EQ(Button(driver.PlayButton()), "1 0 出牌");
    Deselect("3");
    driver.PlayOrPass();
    EXPECT_FALSE(driver.Round().HumanTurn);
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
  Screen.OnDealt = [&](RoundDriver& driver) {
    ++rounds;
    EXPECT_TRUE(FirstCardWentTo(rounds == 1 ? 1 : 3)) << "round " << rounds;
    EXPECT_TRUE(driver.Table().Hand(1).FaceDown());
    if (rounds == 1) RigDeal(kFarmerHand, kFarmerHand, kSpringKept);
  };
  Screen.OnBid = [&](RoundDriver& driver) {
    if (rounds > 1) return Exit();
    driver.TakeLandlord();
  };
  const std::vector<std::string_view> plays{"QQQQ", "KKKK", "AAAA", "2222", "BR", "JJ"};
  std::size_t next = 0;
  Screen.OnHumanTurn = [&](RoundDriver& driver) {
    if (rounds > 1) return Exit();
    ASSERT_LT(next, plays.size());
    EXPECT_EQ(driver.Round().TablePlay.Total(), 0) << "both farmers passed";
    EXPECT_EQ(Button(driver.PlayButton()), "1 0 出牌");
    Select(plays[next++]);
    EXPECT_EQ(Button(driver.PlayButton()), "1 1 出牌");
    driver.PlayOrPass();
  };
  std::vector<std::string> firstRound;
  Screen.OnScoreTable = [&](RoundDriver& driver) {
    firstRound = Screen.Log;
    EXPECT_EQ(driver.Round().Multiple, 32);
    EXPECT_EQ(driver.Round().BombCount, 5);
    EXPECT_TRUE(driver.Round().OnlyLandPlayed);
    EXPECT_EQ(driver.Round().LastWinner, 3);
    driver.AnswerScoreTable(ScoreAnswer::Continue);  // "继续玩"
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

struct PlayCase {
  const char* Name;
  bool isLandlord;
  std::string_view Cards;
  int Multiple;
  int BombCount;
  bool OnlyLandPlayed;
};

void PrintTo(const PlayCase& play, std::ostream* os) {
  *os << play.Cards << (play.isLandlord ? " by the landlord" : " by a farmer");
}

class PlayStartTest : public DriverTest, public ::testing::WithParamInterface<PlayCase> {};

// Each play's start makes its seat the owner of the table play; bombs and the rocket double the
// stake, twice for two of them.
TEST_P(PlayStartTest, RecordsThePlay) {
  const PlayCase& play = GetParam();
  CardArea& seat = Table.Hand(2);
  seat.isLandlord = play.isLandlord;
  CardTally cards;
  std::string error;
  ASSERT_TRUE(ParseCards(play.Cards, cards, error)) << error;
  Driver.OnPlayAnnounced(seat, cards);
  Driver.OnPlayAnnounced(seat, cards);
  EXPECT_EQ(Driver.Round().TableOwner, 2);
  EXPECT_EQ(Driver.Round().Multiple, play.Multiple);
  EXPECT_EQ(Driver.Round().BombCount, play.BombCount);
  EXPECT_EQ(Driver.Round().OnlyLandPlayed, play.OnlyLandPlayed);
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayStartTest,
                         ::testing::Values(PlayCase{"LandlordSingle", true, "3", 1, 0, true},
                                           PlayCase{"FarmerSingle", false, "3", 1, 0, false},
                                           PlayCase{"Bomb", true, "7777", 4, 2, true},
                                           PlayCase{"Rocket", false, "BR", 4, 2, false},
                                           PlayCase{"FourWithTwo", true, "777734", 1, 0, true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

struct KeyCase {
  const char* Name;
  std::string_view Typed;
  bool Seat1FaceDown;
  bool Seat2FaceDown;
};

void PrintTo(const KeyCase& keys, std::ostream* os) {
  *os << "typed " << keys.Typed;
}

class RevealKeyTest : public DriverTest, public ::testing::WithParamInterface<KeyCase> {};

// The computer hands are dealt face down; each sequence turns one of them over.
TEST_P(RevealKeyTest, TurnsAComputerHandOver) {
  Driver.SetRevealKeys("abcdefg", "abcxyzw");
  Table.Hand(1).SetFaceDown(true);
  Table.Hand(2).SetFaceDown(true);
  for (char key : GetParam().Typed)
    Driver.KeyTyped(key);
  EXPECT_EQ(Table.Hand(1).FaceDown(), GetParam().Seat1FaceDown);
  EXPECT_EQ(Table.Hand(2).FaceDown(), GetParam().Seat2FaceDown);
}

INSTANTIATE_TEST_SUITE_P(Keys, RevealKeyTest,
                         ::testing::Values(KeyCase{"First", "abcdefg", false, true},
                                           KeyCase{"Second", "abcxyzw", true, false},
                                           KeyCase{"FirstTwice", "abcdefgabcdefg", true, true},
                                           KeyCase{"AfterNoise", "qqabcdefg", false, true},
                                           KeyCase{"BreakingKeyStartsNothing", "aabcdefg", true, true},
                                           KeyCase{"CaseSensitive", "ABCDEFG", true, true},
                                           KeyCase{"Unfinished", "abcdef", true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace landlord::test
