// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim hint: the plays the hint button offers, one request per line.
//
// A line is "<hand> <table>", the table "-" when the hand leads. The answer is the number of plays,
// then one play a line (sorted ascending), in the order the button offers them. Following, these
// are every distinct play of the hand that beats the table, bombs and the rocket allowed. Leading,
// the seat is taken as the landlord at the round's start, with 17 cards in each other hand and
// nothing played yet, and the first play is the fair computer player's lead. A bad line gets
// "error: <reason>".
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "seats/PlayHints.h"

namespace landlord::sim {

class Hinter {
 public:
  void Answer(std::string_view line, std::ostream& out);

 private:
  PlayHints Hints;
};

int RunHint(std::istream& in, std::ostream& out, std::span<const std::string> args);

}  // namespace landlord::sim
