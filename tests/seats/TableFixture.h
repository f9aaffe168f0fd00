// SPDX-License-Identifier: GPL-3.0-or-later
// Three seats wired as at the table (seat 1: up 3, down 2; seat 2: up 1, down 3; seat 3: up 2, down 1),
// hands dealt from the card notation, a deck whose unplayed tally is exactly the three hands, and a
// record of what a seat's turn did, so that a computer-player test reads as the position it plays.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/Lot.h"
#include "rules/Deck.h"
#include "rules/LotPath.h"
#include "rules/Notation.h"
#include "seats/ComputerPlayer.h"
#include "seats/CardArea.h"

namespace landlord::test {

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    deck.CreateCards();
    for (int n = 1; n <= 3; ++n) {
      CardArea& seat = Seat(n);
      seat.Tag = n;
      seat.seat = n;
      seat.deck = &deck;
      seat.previousSeat = &Seat(n == 1 ? 3 : n - 1);
      seat.nextSeat = &Seat(n % 3 + 1);
      seat.OnStartPopCard = [this](CardArea& sender, const CardTally& play) {
        Outcome += std::to_string(sender.seat) + ":" + FormatCards(play) + ";";
      };
      seat.OnPass = [this](CardArea& sender) { Outcome += std::to_string(sender.seat) + ":pass;"; };
    }
  }

  CardArea& Seat(int n) { return Seats[n - 1]; }

  static CardTally Cards(std::string_view text) {
    CardTally cards;
    std::string error;
    EXPECT_TRUE(ParseCards(text, cards, error)) << text << ": " << error;
    return cards;
  }

  // Deals the three hands (written in any order; "-" for none) and makes seat Landlord the landlord.
  // Every card of the deck that is in no hand counts as played.
  void Deal(int landlord, std::string_view hand1, std::string_view hand2, std::string_view hand3) {
    deck.Shuffle();
    std::array<int, kHighestValue + 1> handed{};
    const std::array<std::string_view, 3> hands = {hand1, hand2, hand3};
    for (int n = 1; n <= 3; ++n) {
      CardArea& seat = Seat(n);
      seat.Clear();
      seat.isLandlord = n == landlord;
      if (hands[n - 1] == "-") continue;
      for (char c : hands[n - 1]) {
        const int value = CharValue(c);
        ASSERT_NE(value, 0) << c;
        const int suit = ++handed[value];
        ASSERT_LE(suit, value >= kSmallJoker ? 1 : 4) << "too many of " << c;
        RunNow(seat.AddCard(*deck.Cards(value >= kSmallJoker ? value - kSmallJoker + 53 : (value - 1) * 4 + suit)));
      }
    }
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      for (int n = deck.Unplayed().CountOf(value) - handed[value]; n > 0; --n)
        deck.CardPlayed(value);
    }
  }

  // One computer turn of Seat against Table ("-" when it leads) owned by Owner. The answer is the
  // cards played, "pass", or "none" when the turn fired nothing. Checks that the turn fired at most one
  // play or pass, and that a play took exactly its cards from the hand.
  std::string Decide(int seat, int owner, std::string_view table) {
    CardArea& mover = Seat(seat);
    CardTally tablePlay = table == "-" ? CardTally() : Cards(table);
    tablePlay.AllowBomb = true;
    const CardTally before = mover.CardArray();
    mover.tableOwner = owner;
    mover.Mode = TurnMode::Computer;
    Outcome.clear();
    RunNow(mover.Perform(mover.AutoPlay(tablePlay)));
    mover.Mode = TurnMode::Idle;
    if (Outcome.empty()) return "none";
    const std::string prefix = std::to_string(seat) + ":";
    EXPECT_EQ(Outcome.rfind(prefix, 0), 0u) << Outcome;
    EXPECT_EQ(Outcome.find(';'), Outcome.size() - 1) << "more than one event: " << Outcome;
    std::string answer = Outcome.substr(prefix.size(), Outcome.size() - prefix.size() - 1);
    if (answer != "pass") {
      CardTally left = before;
      const CardTally play = Cards(answer);
      for (int value = kLowestValue; value <= kHighestValue; ++value) {
        EXPECT_LE(play.CountOf(value), before.CountOf(value)) << "played a card not held: " << answer;
      }
      left.Subtract(play);
      EXPECT_TRUE(left.SameCards(mover.CardArray())) << "hand after " << answer;
    }
    return answer;
  }

  // A lot of the given plays, in that order.
  static Lot MakeLot(std::initializer_list<std::string_view> plays) {
    LotPath path;
    for (std::string_view play : plays)
      path.Push(Cards(play));
    Lot lot;
    lot.AssignPath(path);
    return lot;
  }

  // Fills a seat's Lots (mode 1) with the given lots, ranked as a search would rank them.
  void FillLots(int seat, std::initializer_list<std::initializer_list<std::string_view>> lots) {
    RankedLots& list = Seat(seat).Lots;
    list.Clear();
    list.Mode = Ranking::Lead;
    for (const auto& plays : lots) {
      LotPath path;
      for (std::string_view play : plays)
        path.Push(Cards(play));
      list.AddPath(path);
    }
  }

  Deck deck;
  std::array<CardArea, 3> Seats;
  std::string Outcome;
};

}  // namespace landlord::test
