// SPDX-License-Identifier: GPL-3.0-or-later
// The one-character card notation of the tools: 3 4 5 6 7 8 9 T J Q K A 2 for the values 1..13,
// B for the small (black) joker and R for the big (red) joker. A set of cards is a string of these in
// any order, or "-" for no cards; sets are written sorted by ascending value.
#pragma once

#include <string>
#include <string_view>

#include "rules/CardTally.h"

namespace landlord {

// The character of a value 1..15, or '?'.
char ValueChar(int value);
// The value of a character, or 0.
int CharValue(char c);

// Reads a set into Cards. On a bad set returns false and says why in Error (an unknown character,
// more than four cards of a value, more than one of a joker).
bool ParseCards(std::string_view text, CardTally& cards, std::string& error);
// "-" for no cards, else the cards by ascending value.
std::string FormatCards(const CardTally& cards);

}  // namespace landlord
