// SPDX-License-Identifier: GPL-3.0-or-later
// THeadlessScreen: the round driver's screen without a window, for landlord-sim and the benchmarks.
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

class THeadlessObserver {
 public:
  virtual ~THeadlessObserver() = default;
  virtual void RoundDealt(TRoundDriver&) {}
  virtual void LandlordChosen(TRoundDriver&, int /*seat*/, bool /*humanAsked*/) {}
  virtual void TurnStarting(TRoundDriver&, int /*seat*/) {}
  virtual void PlayStarted(TRoundDriver&, int /*seat*/, const TCardArray& /*cards*/) {}
  virtual void TurnMade(TRoundDriver&, int /*seat*/, const TCardArray& /*play*/) {}
  // The round has been scored: its row is the book's last.
  virtual void RoundScored(TRoundDriver&, const TScoreBook&) {}
};

class THeadlessScreen final : public TRoundScreen {
 public:
  explicit THeadlessScreen(int rounds, THeadlessObserver* observer = nullptr)
      : Rounds(rounds), Observer(observer) {}

  void SetDriver(TRoundDriver& driver) { Driver = &driver; }

  void ShowPassBadge(int, bool) override {}
  void ShowLandlordBadge(int, bool) override {}
  void ShowNamePlates(bool) override {}
  void ShowBidButtons(const TButtonState&, const TButtonState&) override {}
  void ShowPlayButton(const TButtonState&) override {}
  void SetNewGameEnabled(bool) override {}

  void BidAsked(TRoundDriver& driver) override;
  void HumanTurnAsked(TRoundDriver& driver) override;
  bool Pause(TPause, std::coroutine_handle<>) override { return false; }
  void ShowScoreTable(const TScoreBook& scores) override;

  void RoundDealt(TRoundDriver& driver) override;
  void LandlordChosen(TRoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(TRoundDriver& driver, int seat) override;
  void PlayStarted(TRoundDriver& driver, int seat, const TCardArray& cards) override;
  void TurnMade(TRoundDriver& driver, int seat, const TCardArray& play) override;

 private:
  int Rounds;
  THeadlessObserver* Observer;
  TRoundDriver* Driver = nullptr;
};

// Plays one headless game of Rounds rounds on a table of its own, the window's driver and deck, every
// seat moved by the computer player. Seed, when given, replaces the clock's seed once the cards are
// made. Returns the generator's state at the first shuffle.
std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, THeadlessObserver* observer);
// The same, with seats 1..3 moved by Players where one is given (the classic player elsewhere).
std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, THeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players);

}  // namespace landlord::sim
