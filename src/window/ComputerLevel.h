// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerLevel: the kind of computer player in seats 1 and 2, chosen in the settings menu and
// remembered in the settings.
//
// A kind's players are made the first time the driver is pointed at them and then live as long as
// the window, so that a change of kind while a player thinks on its own thread never destroys the
// player it is using: the round driver is only pointed at the other kind's players, from the next
// decision on. A start that never leaves the classic kind makes none.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "seats/SeatPlayer.h"

namespace landlord {

class ExpertPlayer;
class FairPlayer;
class RoundDriver;

class ComputerLevel {
 public:
  ComputerLevel();
  ~ComputerLevel();
  ComputerLevel(const ComputerLevel&) = delete;
  ComputerLevel& operator=(const ComputerLevel&) = delete;

  PlayerKind Kind() const { return Current; }
  void SetKind(PlayerKind kind);
  // Points the driver's computer seats at the players of the current kind (none for the classic).
  void Apply(RoundDriver& driver);

  // The kind remembered under the settings key path; the classic one when none is.
  static PlayerKind Remembered(const QString& keyPath);
  static bool Remember(const QString& keyPath, PlayerKind kind);

 private:
  SeatPlayer* PlayerOf(int seat);

  PlayerKind Current = PlayerKind::Classic;
  std::array<std::unique_ptr<FairPlayer>, 3> Fair;
  std::array<std::unique_ptr<ExpertPlayer>, 3> Expert;
};

}  // namespace landlord
