// SPDX-License-Identifier: GPL-3.0-or-later
// SeatPlayer: a computer player that decides from a seat's view (SeatView) alone, and the kinds of
// computer player there are.
#pragma once

#include <atomic>
#include <optional>
#include <string_view>

#include "seats/SeatView.h"
#include "seats/TurnChoice.h"

namespace landlord {

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;
  // One turn: a play of the view's hand that beats the table play, or a pass (never when leading).
  virtual TurnChoice Choose(const SeatView& view) = 0;
  // A player that thinks for a while looks at Stop as it goes and, once it is set, answers at once
  // with the best it has (the answer is then not used: the game is being given up).
  void SetStopFlag(const std::atomic<bool>* stop) { Stop = stop; }

 protected:
  bool StopRequested() const { return Stop != nullptr && Stop->load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>* Stop = nullptr;
};

// classic reads every hand (the seat component's own AutoPlay); fair and expert take a view.
enum class PlayerKind : unsigned char { Classic, Fair, Expert };

std::optional<PlayerKind> ParsePlayerKind(std::string_view name);
std::string_view PlayerKindName(PlayerKind kind);

}  // namespace landlord
