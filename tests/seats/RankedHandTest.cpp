// SPDX-License-Identifier: GPL-3.0-or-later
// Lots left ranked for a hand (by the bidding) serve the seat's next lead with exactly that hand, and
// nothing else: a lead with other cards and any follow search afresh, and every decision forgets them.
#include <string>

#include "seats/TableFixture.h"

namespace landlord::test {
namespace {

using RankedHandTest = TableTest;

// The landlord, seat 1, holds 3345; searched afresh it leads the pair. The lots left for it hold
// only singles, from which it leads the four (the threes are twins, the four the first exposed play).
TEST_F(RankedHandTest, OnlyALeadWithTheRankedHandTakesTheLots) {
  struct Case {
    const char* Name;
    const char* Ranked;  // the cards the lots were ranked for; "" for none
    int Owner;
    const char* Table;
    const char* Played;
  };
  const Case cases[] = {
      {"lead with the ranked hand", "3345", 1, "-", "4"},
      {"lead with other cards", "3346", 1, "-", "33"},
      {"nothing ranked", "", 1, "-", "33"},
      {"follow", "3345", 2, "2", "pass"},  // nothing beats the two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Deal(1, "3345", "9K", "7Q");
    FillLots(1, {{"3", "3", "4", "5"}});
    Seat(1).RankedHand = std::string(c.Ranked).empty() ? CardTally() : Cards(c.Ranked);
    EXPECT_EQ(Decide(1, c.Owner, c.Table), c.Played);
    EXPECT_EQ(Seat(1).RankedHand.Total(), 0);
  }
}

}  // namespace
}  // namespace landlord::test
