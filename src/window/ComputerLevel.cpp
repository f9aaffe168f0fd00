// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ComputerLevel.h"

#include <algorithm>
#include <thread>

#include "desktop/RegistryStrings.h"
#include "game/RoundDriver.h"
#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"

namespace landlord {
namespace {

// Holds the chosen kind of computer player and hands the matching players to the round driver.
// SetKind only records the choice; the driver notices it at the next Apply, which asks PlayerOf
// for seats 1 and 2. Reading and writing the remembered kind is static and leaves the current
// choice untouched.
const QString kLevelValueName = QStringLiteral("ComputerLevel");
constexpr unsigned kMostThinkingThreads = 8;

// The expert's playouts are shared out over the cores there are (its play does not depend on it).
int ThinkingThreads() {
  // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 16 cores become
  // 8.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThinkingThreads));
}

}  // namespace

ComputerLevel::ComputerLevel() = default;

// Defined here because the header only declares the player classes, and unique_ptr needs them
// complete to delete them.
ComputerLevel::~ComputerLevel() = default;

void ComputerLevel::SetKind(PlayerKind kind) {
  Current = kind;
}

// The caller borrows the pointer. Seats index the arrays directly, so slot 0 stays empty.
SeatPlayer* ComputerLevel::PlayerOf(int seat) {
  switch (Current) {
    case PlayerKind::Fair:
      if (!Fair[seat]) Fair[seat] = std::make_unique<FairPlayer>();
      return Fair[seat].get();
    case PlayerKind::Expert:
      if (!Expert[seat])
        Expert[seat] = std::make_unique<ExpertPlayer>(kDefaultExpertBudget, static_cast<std::uint64_t>(seat),
                                                      ThinkingThreads());
      return Expert[seat].get();
    case PlayerKind::Classic:
      break;
  }
  return nullptr;
}

void ComputerLevel::Apply(RoundDriver& driver) {
  for (int seat = 1; seat <= 2; ++seat)
    driver.SetSeatPlayer(seat, PlayerOf(seat));
}

PlayerKind ComputerLevel::Remembered(const QString& keyPath) {
  const QString name = ReadRegString(keyPath, kLevelValueName);
  return ParsePlayerKind(name.toStdString()).value_or(PlayerKind::Classic);
}

bool ComputerLevel::Remember(const QString& keyPath, PlayerKind kind) {
  return WriteRegString(keyPath, kLevelValueName, QString::fromUtf8(PlayerKindName(kind).data()));
}

}  // namespace landlord
