// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim selfplay: one game of N rounds played by the window's own round driver, every seat
// moved by the computer player.
//
// The game is the one the window would play from the same generator state: the same table, the same
// driver, the same deck; only the screen is headless (HeadlessScreen). Every event of the game is one
// trace line, and the 64-bit FNV-1a hash of all of them is the game's signature, which pins the whole
// behaviour of the core: a change that moves it is a change of play. --check watches the invariants
// (SelfplayCheck) and stops at the first violation. A trace that cannot be written gives the game up
// at once: the stream is checked after every line and flushed after every round.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "game/DealNumber.h"
#include "seats/SeatPlayer.h"

namespace landlord::sim {

struct SelfplayOptions {
  std::optional<std::uint32_t> Seed;  // the generator's state after the cards are made; the clock's if none
  // The first round's deal number instead (--deal): every round is then dealt as the window deals it,
  // from the cards in the order they were made.
  std::optional<DealNumber> Deal;
  int Rounds = 1;
  bool Trace = false;
  bool Check = false;
  // The kind of player of seats 1..3 (--players A,B,C), and the expert's budget (0: its default).
  std::array<PlayerKind, 4> Players{};
  int Budget = 0;
  // --games G --jobs N: G independent games sharing the rounds out, on N threads (0: one game, as
  // without the option).
  int Games = 0;
  int Jobs = 1;
};

struct SelfplayResult {
  std::uint32_t Seed = 0;
  bool SeedChosen = false;  // no seed was given: Seed is the clock's
  int Rounds = 0;
  int LandlordWins = 0;
  int Turns = 0;
  std::uint64_t Signature = 0;
  // Set when --check found a violation.
  bool Failed = false;
  int FailedRound = 0;
  int FailedTurn = 0;
  std::string Failure;
  // Set when the trace could not be written; the game was given up there.
  bool OutputFailed = false;
};

// Reads the options; throws UsageError for anything else.
SelfplayOptions ParseSelfplayOptions(std::span<const std::string> args);
// Plays the game; trace lines go to Trace when it is given.
SelfplayResult PlaySelfplay(const SelfplayOptions& options, std::ostream* trace);
// Plays options.Games games: game g (from 0) plays its share of the rounds (the first Rounds mod
// Games games one more) from the seed GameSeed(seed, g). The result adds the games' counts up, and
// its signature hashes the games' signatures in game order, so it does not depend on the number of
// threads. Trace lines go to Trace game after game, each game's under a line "game <g> seed <s>".
SelfplayResult PlaySelfplayGames(const SelfplayOptions& options, std::ostream* trace);
std::uint32_t GameSeed(std::uint32_t seed, int game);
// The summary line: "rounds <n> landlord_wins <w> turns <t> signature <hex>", followed by
// " seed <s>" when the seed was the clock's, so that --seed <s> plays the same game again.
std::string SummaryLine(const SelfplayResult& result);

int RunSelfplay(std::istream& in, std::ostream& out, std::span<const std::string> args);

}  // namespace landlord::sim
