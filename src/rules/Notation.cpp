// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Notation.h"

namespace landlord {
namespace {

// A character's index is its value less 1: '3' at index 0 is value 1, 'R' at index 14 is value 15.
// Reading and writing both rely on this order.
constexpr std::string_view kValueChars = "3456789TJQKA2BR";

// A character for a message: itself when printable, else its code as \xNN.
std::string Shown(char c) {
  // Where char is signed, a byte from 0x80 up would be negative and its shifted half would index
  // outside kHex.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 0x20 && code < 0x7F) return std::string(1, c);
  constexpr std::string_view kHex = "0123456789ABCDEF";
  return std::string("\\x") + kHex[code >> 4] + kHex[code & 0xF];
}

}  // namespace

char ValueChar(int value) {
  return value >= kLowestValue && value <= kHighestValue ? kValueChars[value - 1] : '?';
}

int CharValue(char c) {
  const auto at = kValueChars.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool ParseCards(std::string_view text, CardTally& cards, std::string& error) {
  // A failure further down leaves the cards read before the bad character in the tally; Error is
  // written only on failure.
  cards.Clear();
  if (text == "-") return true;
  if (text.empty()) {
    error = "empty card set";
    return false;
  }
  for (char c : text) {
    const int value = CharValue(c);
    if (value == 0) {
      error = "unknown card character '" + Shown(c) + "'";
      return false;
    }
    // Tested before the card is added, so a fifth '3' is refused with four held.
    const int limit = value >= kSmallJoker ? 1 : 4;
    if (cards.CountOf(value) >= limit) {
      error = "too many cards of '" + Shown(c) + "'";
      return false;
    }
    cards.AddCard(value);
  }
  return true;
}

std::string FormatCards(const CardTally& cards) {
  if (cards.Total() == 0) return "-";
  std::string text;
  text.reserve(static_cast<std::size_t>(cards.Total()));
  // Walking by value drops the input order: "R33" read in comes out as "33R".
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (const int count = cards.CountOf(value); count > 0) text.append(count, ValueChar(value));
  }
  return text;
}

}  // namespace landlord
