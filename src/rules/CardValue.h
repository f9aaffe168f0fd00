// SPDX-License-Identifier: GPL-3.0-or-later
// Card identity: values in rank order and suits.
//
// A value is the only thing any rule compares: 1 is a three, 12 an ace, 13 a two, 14 the small (black)
// joker and 15 the big (red) joker. Suits never rank in play; they only order equal values when a hand
// is sorted. A joker always carries suit 1.
#pragma once

#include <cstdint>
#include <string>

namespace landlord {

using CardValue = std::uint8_t;  // 1..15
using CardSuit = std::uint8_t;   // 1 spades, 2 hearts, 3 clubs, 4 diamonds

inline constexpr int kLowestValue = 1;  // three
inline constexpr int kAceValue = 12;    // the highest value a run may reach
inline constexpr int kTwoValue = 13;    // two
inline constexpr int kSmallJoker = 14;  // black joker
inline constexpr int kBigJoker = 15;    // red joker
inline constexpr int kHighestValue = 15;

// The most cards a hand holds: the landlord's, seventeen dealt and the three kept cards.
inline constexpr int kMostHandCards = 20;

inline constexpr int kSpades = 1;
inline constexpr int kHearts = 2;
inline constexpr int kClubs = 3;
inline constexpr int kDiamonds = 4;

// Value stored when a value byte is written: clamped into 1..15.
constexpr CardValue ClampValue(int value) {
  return static_cast<CardValue>(value < kLowestValue    ? kLowestValue
                                : value > kHighestValue ? kHighestValue
                                                        : value);
}

// Picture name of an identity: the letter with code 66 + value, then the suit digit ("C1" .. "Q1").
inline std::string PictureName(CardValue value, CardSuit suit) {
  return std::string{static_cast<char>(66 + value), static_cast<char>('0' + suit)};
}

}  // namespace landlord
