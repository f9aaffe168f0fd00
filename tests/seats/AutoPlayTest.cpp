// SPDX-License-Identifier: GPL-3.0-or-later
// One computer turn per position, stage by stage. Each position is small enough that its lots and
// their ratings can be worked out by hand; the note says which rule decides it, and where a plainer
// rule would answer otherwise.
//
// Values: 9 is a nine, T a ten; "farmer UP" is a farmer whose partner moves just before it, "DOWN" one
// whose partner moves just after it. Seat 1 moves before seat 2, seat 2 before seat 3.
#include <string>
#include <vector>

#include "seats/TableFixture.h"

namespace landlord::test {
namespace {

struct Position {
  const char* Why;
  int Landlord;
  const char* Hand1;
  const char* Hand2;
  const char* Hand3;
  int Seat;
  int Owner;          // the seat that owns the table play; the seat itself when it leads
  const char* Table;  // "-" when the seat leads
  const char* Played;
};

class AutoPlayTest : public TableTest {
 protected:
  void Check(const std::vector<Position>& positions) {
    for (const Position& p : positions) {
      SCOPED_TRACE(p.Why);
      Deal(p.Landlord, p.Hand1, p.Hand2, p.Hand3);
      EXPECT_EQ(Decide(p.Seat, p.Owner, p.Table), p.Played);
    }
  }
};

TEST_F(AutoPlayTest, ActsOnlyOnAComputerTurn) {
  Deal(2, "345", "KK", "9");
  Seat(2).tableOwner = 2;
  Seat(2).Mode = TurnMode::Human;
  RunNow(Seat(2).Perform(Seat(2).AutoPlay(CardTally())));
  EXPECT_EQ(Outcome, "");
  EXPECT_EQ(Seat(2).Count(), 2);
}

TEST_F(AutoPlayTest, StartAndWholeHand) {
  Check({
      {"rocket on the table: pass whatever the hand", 2, "5", "22223", "6", 2, 1, "BR", "pass"},
      {"following: the rocket goes out", 2, "BR", "34", "56", 1, 2, "A", "BR"},
      {"following: a bomb goes out over a pair", 2, "7777", "34", "56", 1, 2, "22", "7777"},
      {"following: a bomb goes out over a lower bomb", 2, "7777", "34", "56", 1, 2, "5555", "7777"},
      {"following: nothing answers a higher bomb", 2, "7777", "34", "56", 1, 2, "9999", "pass"},
      {"following: the whole hand of the table's pattern, higher", 2, "KK", "34", "56", 1, 2, "99", "KK"},
      {"following: nothing beats the table", 2, "55", "34", "68", 1, 2, "99", "pass"},
      {"leading: the whole hand as one play", 2, "34567", "9J", "QK", 1, 1, "-", "34567"},
      {"leading four with two: the lower single, the four kept", 2, "3456", "KKKK59", "77", 2, 2, "-", "5"},
      {"leading four with two: out when an opponent holds one single", 2, "3456", "KKKK59", "8", 2, 2, "-",
       "59KKKK"},
      {"leading four with two: the partner's single does not count", 2, "KKKK59", "77", "8", 1, 1, "-", "5"},
      {"leading four with two pairs: out against a pair", 2, "3456", "KKKK5599", "77", 2, 2, "-", "5599KKKK"},
      {"leading four with two pairs: the lower pair against a single", 2, "3456", "KKKK5599", "7", 2, 2, "-",
       "55"},
  });
}

TEST_F(AutoPlayTest, PartnerCanGoOut) {
  Check({
      // Landlord 3: seat 1 is a farmer DOWN, seat 2 its partner.
      {"DOWN: leave the partner's play, which goes out", 3, "KK5", "99", "55", 1, 2, "66", "pass"},
      {"DOWN: unless the seat itself goes out", 3, "KK", "99", "55", 1, 2, "66", "KK"},
      // Seat 2 is a farmer UP, seat 1 its partner, the landlord moves next.
      {"UP: pass while the landlord's hand is no lower play of the pattern", 3, "99", "KK5", "8", 2, 1, "66",
       "pass"},
      {"UP: the landlord's hand is a lower pair: the highest answer", 3, "99", "88KK5", "55", 2, 1, "66",
       "KK"},
      // Leading: feed a partner that holds one card.
      {"lead the lowest single under the partner's last card", 2, "TKA2", "3456789", "Q", 1, 1, "-", "T"},
      {"no single under it: feed the first play it beats, or the first", 2, "KKA2", "3456789", "Q", 1, 1, "-",
       "KK"},
      {"the partner's card only equals the lowest", 2, "QQKA", "3456789", "Q", 1, 1, "-", "QQ"},
  });
}

// Seat 1 is a farmer UP, the landlord (seat 2) moves next and holds two cards.
TEST_F(AutoPlayTest, LandlordHoldsTwo) {
  Check({
      {"two weak plays: lead no pair (by rating it would be the pair of threes)", 2, "3357", "9J", "48T", 1,
       1, "-", "5"},
      {"only pairs: the lowest single", 2, "33556699", "TT", "48J", 1, 1, "-", "3"},
  });
}

TEST_F(AutoPlayTest, LandlordHoldsOne) {
  Check({
      // Landlord 3 moves just before seat 1 (DOWN).
      {"DOWN leading: a lot with one low single, by rating", 3, "4KK", "56", "9", 1, 1, "-", "KK"},
      {"DOWN leading: weak lot, no safe lot: the first single", 3, "3369K", "45", "A", 1, 1, "-", "6"},
      {"DOWN following: pass rather than split a pair into low singles", 3, "599", "347", "A", 1, 3, "8",
       "pass"},
      {"DOWN following: answer when it leaves no more low singles", 3, "59", "347", "A", 1, 3, "8", "9"},
      {"DOWN following: answer when it leaves as many", 3, "5999", "347", "A", 1, 3, "8", "9"},
      // Landlord 3 moves just after seat 2 (UP).
      {"UP leading: the highest single when nothing low lasts", 3, "35", "46TT", "9", 2, 2, "-", "T"},
      {"UP leading: a pair below the highest card out", 3, "35", "4677", "9", 2, 2, "-", "77"},
      {"UP leading: a play of several cards below the highest card out", 3, "35", "4689TJQ", "A", 2, 2, "-",
       "89TJQ"},
      {"UP leading: strong lot: the first play of several cards", 3, "QK", "57AA", "3", 2, 2, "-", "AA"},
      {"UP following: leave the partner's pair", 3, "346", "4866", "9", 2, 1, "55", "pass"},
      {"UP following: the highest single over a single", 3, "346", "468K", "9", 2, 1, "5", "K"},
      {"UP following: no single above the table: pass, the bomb kept", 3, "358", "444467", "9", 2, 3, "Q",
       "pass"},
      {"UP following a pair of the landlord's: on to the landlord-goes-out rules", 3, "346", "4866", "9", 2,
       3, "55", "66"},
  });
}

TEST_F(AutoPlayTest, NeighbourCanGoOutFollowing) {
  Check({
      {"the landlord answers (by the general rules it would keep the bomb)", 3, "77", "69J", "555534", 3, 1,
       "22", "5555"},
      // Seat 2 is a farmer UP, seat 1 its partner owns the table, the landlord (3) holds one pair.
      {"over the partner when the landlord's pair is lower: the highest answer", 3, "9J", "88KK5", "55", 2, 1,
       "66", "KK"},
      {"the landlord's pair is higher: pass", 3, "9J", "88KK5", "77", 2, 1, "66", "pass"},
      // Seat 1 is a farmer UP; the landlord (2) owns the table and holds one play.
      {"the partner goes out over the landlord's play: pass", 2, "68K", "99", "7", 1, 2, "5", "pass"},
      {"otherwise answer", 2, "68K", "99", "34", 1, 2, "5", "6"},
      {"the landlord's hand is no one play: answer, whatever the partner holds", 2, "68K", "38J", "7", 1, 2,
       "5", "6"},
      {"the landlord still holds six cards: pass", 2, "68K", "345678", "34", 1, 2, "5", "pass"},
      // Seat 1 is a farmer DOWN; answering would break up its run.
      {"DOWN: answering spoils the hand and the partner can answer: pass", 3, "34567", "7J", "99", 1, 3, "5",
       "pass"},
      {"DOWN: the partner cannot answer: answer", 3, "34567", "34", "99", 1, 3, "5", "6"},
      {"UP: answer, spoilt or not", 2, "34567", "99", "7J", 1, 2, "5", "6"},
  });
}

TEST_F(AutoPlayTest, NeighbourCanGoOutLeading) {
  Check({
      // Seat 1 is a farmer UP, seat 3 its partner holds a pair of queens.
      {"feed the partner the first play it beats (by rating it would lead the five)", 2, "588A", "3579JK",
       "QQ", 1, 1, "-", "88"},
      {"both hold a pair: keep off the landlord's pattern (by rating: the fives)", 2, "55AAK", "99", "QQ", 1,
       1, "-", "K"},
      // The landlord (3) keeps off seat 1's pair.
      {"landlord: the first play of another pattern (by rating: the eights)", 3, "77", "348", "889J", 3, 3,
       "-", "9"},
      {"landlord with weak plays: the lot's first play", 3, "77", "8TJ", "4469", 3, 3, "-", "44"},
  });
}

TEST_F(AutoPlayTest, GeneralLeading) {
  Check({
      // Seat 1 is a farmer UP against the landlord's 3579JK(K).
      {"few weak plays: the lowest controlled play", 2, "588A", "3579JK", "468", 1, 1, "-", "5"},
      {"few weak plays, none controlled: the first strong play", 2, "499AA", "3579JK", "468", 1, 1, "-",
       "99"},
      {"weak and controlled: raised to the highest single worth leading", 2, "336TA", "3579JKK", "468", 1, 1,
       "-", "T"},
      {"raised past the unbeatable singles", 2, "336TA2", "3579JKK", "468", 1, 1, "-", "T"},
      {"weak, none controlled: the first lacked play", 2, "3368", "3579JK", "468", 1, 1, "-", "33"},
      {"weak, none controlled: the first exposed play, no single above it to raise to", 2, "4468", "33579JK",
       "TQA", 1, 1, "-", "6"},
  });
  // Only the farmer before the landlord raises its single.
  Check({{"DOWN: not raised", 3, "336TA", "468", "3579JKK", 1, 1, "-", "6"}});
}

TEST_F(AutoPlayTest, GeneralFollowing) {
  Check({
      {"few weak plays: the answer", 2, "688A", "3579JKK", "468", 1, 2, "4", "6"},
      {"few weak plays: keep the control over the partner's play", 2, "A46", "3579JKK", "468", 1, 3, "9",
       "pass"},
      {"few weak plays: the control beats the landlord", 2, "A46", "3579JKK", "468", 1, 2, "9", "A"},
      // Farmers with two weak plays or more.
      {"DOWN: never over the partner", 3, "6TQ", "468", "3579JKK", 1, 2, "5", "pass"},
      {"UP: over the partner's beatable play, raised", 2, "6TQ", "3579JKK", "468", 1, 3, "5", "T"},
      {"UP: not over the partner's unbeatable play", 2, "26TQ", "3579JKK", "468", 1, 3, "A", "pass"},
      {"UP: not over the partner's unbeatable play, however low", 2, "3458", "3456", "JQK", 1, 3, "7",
       "pass"},
      {"UP: keep an unbeatable high card rather than cover the partner", 2, "468A", "3579JKK", "468", 1, 3,
       "Q", "pass"},
      {"UP: not over the partner's king", 2, "A46T", "3579JAR", "468", 1, 3, "K", "pass"},
      {"UP: over the partner's queen", 2, "A46T", "3579JAR", "468", 1, 3, "Q", "A"},
      {"answering spoils the hand", 2, "34567", "3689JQ", "KA2", 1, 2, "5", "pass"},
      {"a bomb with nothing else strong: keep it", 2, "5555346", "34689", "JQK", 1, 2, "22", "pass"},
      {"two bombs against a landlord under seven cards", 2, "5555777734", "34689", "JQK", 1, 2, "22", "5555"},
      {"two bombs against a landlord of seven", 2, "5555777734", "34689JQ", "JQK", 1, 2, "22", "pass"},
      // The landlord (3) with two weak plays or more.
      {"landlord: a higher card kept", 3, "348JKA", "3579TT", "6TQ", 3, 1, "5", "6"},
      {"landlord: nothing above the answer, nothing kept", 3, "348JKA", "3579TT", "46Q", 3, 1, "J", "pass"},
      {"landlord: the answer leaves one card", 3, "348JKA", "3579TT", "4Q", 3, 1, "J", "Q"},
      {"landlord: the answer leaves a card of its value", 3, "348JKA", "3579TT", "46QQ", 3, 1, "J", "Q"},
      {"landlord: the top control stays over the previous seat's jack", 3, "3579JQ", "357TJQ", "468A", 3, 2,
       "J", "pass"},
      {"landlord: a control below the top goes", 3, "3579JQ", "357TJQ", "468A2", 3, 2, "K", "A"},
      {"landlord: over the next seat's jack it goes", 3, "3579JQ", "357TJQ", "468A", 3, 1, "J", "A"},
  });
}

TEST_F(AutoPlayTest, SamePositionSameChoice) {
  const char* hands[] = {"33456789TTJQKAA2B", "34556789TJQQKA22R", "344566778899TJJQKKA2"};
  std::string first;
  for (int run = 0; run < 2; ++run) {
    Deal(3, hands[0], hands[1], hands[2]);
    const std::string lead = Decide(3, 3, "-");
    Deal(3, hands[0], hands[1], hands[2]);
    const std::string follow = Decide(1, 3, lead);
    if (run == 0) {
      first = lead + " / " + follow;
      EXPECT_NE(lead, "pass");
    } else {
      EXPECT_EQ(lead + " / " + follow, first);
    }
  }
}

}  // namespace
}  // namespace landlord::test
