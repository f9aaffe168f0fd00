// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/Card.h"
#include "rules/CardValue.h"
#include "rules/Notation.h"

namespace landlord {
namespace {

// Checks how a card's value and suit constrain each other, how its picture is named, and how sets
// of cards are read from and written as text. Values run from 1 to 15, where 14 and 15 are the
// jokers and always carry suit 1. SetValue clamps a value out of range, while SetCard ignores it.
TEST(CardIdentity, NewCardIsTheThreeOfSpadesFaceDown) {
  const Card card;
  EXPECT_EQ(card.Value(), 1);
  EXPECT_EQ(card.Suit(), 1);
  EXPECT_TRUE(card.FaceDown());
  EXPECT_EQ(card.PictureName(), "C1");
}

TEST(CardIdentity, SettingTheValueClampsAndGivesAJokerSuitOne) {
  struct Case {
    int StartSuit;
    int Value;
    int ExpectValue;
    int ExpectSuit;
  };
  const Case cases[] = {
      {2, 0, 1, 2}, {2, 200, 15, 1}, {3, 14, 14, 1}, {4, 13, 13, 4}, {3, 7, 7, 3}, {3, -5, 1, 3},
  };
  for (const Case& c : cases) {
    Card card;
    card.SetSuit(c.StartSuit);
    card.SetValue(c.Value);
    EXPECT_EQ(card.Value(), c.ExpectValue) << "value " << c.Value;
    EXPECT_EQ(card.Suit(), c.ExpectSuit) << "value " << c.Value;
  }
}

TEST(CardIdentity, SettingTheSuitIsUncheckedExceptOnAJoker) {
  Card card;
  card.SetValue(5);
  card.SetSuit(9);
  EXPECT_EQ(card.Suit(), 9);
  // Becoming a joker turns the suit 9 into 1, and the SetSuit after it has no effect.
  card.SetValue(15);
  card.SetSuit(3);
  EXPECT_EQ(card.Suit(), 1);
}

TEST(CardIdentity, SetCardTakesTheValueOnlyInRange) {
  Card card;
  card.SetCard(3, 1);  // a five
  // The value 0 is refused and the 3 stays, yet the suit of the same call is taken.
  card.SetCard(0, 3);
  EXPECT_EQ(card.Value(), 3);
  EXPECT_EQ(card.Suit(), 3);
  card.SetCard(16, 2);
  EXPECT_EQ(card.Value(), 3);
  EXPECT_EQ(card.Suit(), 2);
  card.SetCard(14, 4);
  EXPECT_EQ(card.Value(), 14);
  EXPECT_EQ(card.Suit(), 1);
}

TEST(CardIdentity, PictureNames) {
  // The letter counts up from C with the value, so 12 gives N; the digit is the suit.
  EXPECT_EQ(PictureName(1, 1), "C1");
  EXPECT_EQ(PictureName(1, 2), "C2");
  EXPECT_EQ(PictureName(12, 1), "N1");
  EXPECT_EQ(PictureName(13, 4), "O4");
  EXPECT_EQ(PictureName(14, 1), "P1");
  EXPECT_EQ(PictureName(15, 1), "Q1");
}

TEST(Notation, ParsesAndFormatsSetsSortedByValue) {
  CardTally cards;
  std::string error;
  ASSERT_TRUE(ParseCards("R2A3T3B", cards, error));
  EXPECT_EQ(FormatCards(cards), "33TA2BR");
  ASSERT_TRUE(ParseCards("-", cards, error));
  EXPECT_EQ(cards.Total(), 0);
  EXPECT_EQ(FormatCards(cards), "-");
}

TEST(Notation, RefusesBadSets) {
  // In turn: no text at all (the empty set is written "-"), an unknown character, five of one
  // value, each joker twice, a lower-case letter and a space.
  const char* bad[] = {"", "3x", "33333", "BB", "RR", "t", "3 4"};
  for (const char* text : bad) {
    CardTally cards;
    std::string error;
    EXPECT_FALSE(ParseCards(text, cards, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace landlord
