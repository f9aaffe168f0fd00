// SPDX-License-Identifier: GPL-3.0-or-later
// HeadlessScreen: the round driver's screen without a window, for landlord-sim and the benchmarks.
//
// Nobody waits: the screen answers for the human at once. Offered the landlord role, seat 3 takes it
// exactly when its hand with the kept cards rates higher than both computer hands with them (rated as
// the computers' bidding rates a hand); in its turns the computer player moves for it, through the
// seat's own events, as for the other two seats. After the given number of rounds the score table's
// answer is "不玩了". Everything the driver reports goes on to an observer (a trace, a check).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/RoundDriver.h"
#include "game/RoundScreen.h"

namespace landlord::sim {

class HeadlessObserver {
 public:
  virtual ~HeadlessObserver() = default;
  virtual void RoundDealt(RoundDriver&) {}
  virtual void LandlordChosen(RoundDriver&, int /*seat*/, bool /*humanAsked*/) {}
  virtual void TurnStarting(RoundDriver&, int /*seat*/) {}
  virtual void PlayStarted(RoundDriver&, int /*seat*/, const CardTally& /*cards*/) {}
  virtual void TurnMade(RoundDriver&, int /*seat*/, const CardTally& /*play*/) {}
  // The round has been scored: its row is the book's last.
  virtual void RoundScored(RoundDriver&, const ScoreBook&) {}
};

class HeadlessScreen final : public SilentScreen {
 public:
  explicit HeadlessScreen(int rounds, HeadlessObserver* observer = nullptr)
      : Rounds(rounds), Observer(observer) {}

  void SetDriver(RoundDriver& driver) { Driver = &driver; }


  void BidAsked(RoundDriver& driver) override;
  void HumanTurnAsked(RoundDriver& driver) override;
  void ShowScoreTable(const ScoreBook& scores) override;

  void RoundDealt(RoundDriver& driver) override;
  void LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(RoundDriver& driver, int seat) override;
  void PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) override;
  void TurnMade(RoundDriver& driver, int seat, const CardTally& play) override;

 private:
  int Rounds;
  HeadlessObserver* Observer;
  RoundDriver* Driver = nullptr;
};

// Plays one headless game of Rounds rounds on a table of its own, the window's driver and deck, every
// seat moved by the computer player. Seed, when given, replaces the clock's seed once the cards are
// made. Returns the generator's state at the first shuffle.
std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, HeadlessObserver* observer);
// The same, with seats 1..3 moved by Players where one is given (the classic player elsewhere).
std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, HeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players);

// The same, the first round dealt from Deal and every round from the cards in the order they were made,
// as the window deals. Returns the generator's state at the first shuffle.
std::uint32_t PlayHeadlessDeal(int rounds, const DealNumber& deal, HeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players);

}  // namespace landlord::sim
