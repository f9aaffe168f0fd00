// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim decide: one computer turn in a position written on one line.
//
// A line is "<seat> <landlord> <owner> <table> <hand1> <hand2> <hand3>": the seat to move, the
// landlord, the seat whose play lies on the table (the seat itself when it leads), that play ("-" when
// the seat leads) and the three hands. The position is laid on a table configured as the window's, so
// every seat has the neighbours it has there, and the deck's unplayed cards are the three hands
// together. Every hand holds cards: once one is empty the round is over. The answer is what one
// AutoPlay of the seat plays, as a sorted set, or "pass".
//
// Four more fields may follow, "<kept> <played1> <played2> <played3>": the kept cards and the cards
// each seat has played so far this round ("-" for none). The classic player ignores them; the fair
// and expert players (--player) decide from the seat's view, which they complete.
#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/CardTable.h"
#include "rules/CardTally.h"
#include "seats/SeatPlayer.h"

namespace landlord::sim {

inline constexpr int kMaxDecideHand = 20;

struct DecidePosition {
  int Seat = 1;
  int Landlord = 1;
  int Owner = 1;
  CardTally TablePlay;
  std::array<CardTally, kSeatCount + 1> Hands;  // seats 1..3
  // The four further fields, when the line has them.
  bool Seen = false;
  CardTally Kept;
  std::array<CardTally, kSeatCount + 1> Played;  // seats 1..3
};

// What the seat to move may see of a position (with the further fields, if any).
SeatView ViewOfPosition(const DecidePosition& position);

// Reads a decide line; false with the reason in Error for a bad one.
bool ParseDecideLine(std::string_view line, DecidePosition& position, std::string& error);
// The decide line of a position (the inverse of ParseDecideLine).
std::string DecideLine(const DecidePosition& position);

class Decider {
 public:
  Decider();
  Decider(const Decider&) = delete;
  Decider& operator=(const Decider&) = delete;

  // The answer to one line: the play, "pass", or "error: <reason>".
  std::string Answer(std::string_view line);
  // Lays a position out on the table, ready for Decide.
  void SetUp(const DecidePosition& position);
  // One AutoPlay of the seat set up: the play as a sorted set, or "pass".
  std::string Decide();
  Task<> NotePlayed(const Card& card);
  // The player that answers (classic unless set); Budget is the expert's.
  void SetPlayer(PlayerKind kind, int budget);

 private:
  PlayerKind Kind = PlayerKind::Classic;
  std::unique_ptr<SeatPlayer> Player;
  CardTable Table;
  int Seat = 1;
  CardTally TablePlay;
  CardTally Played;
  bool Passed = false;
};

int RunDecide(std::istream& in, std::ostream& out, std::span<const std::string> args);

}  // namespace landlord::sim
