// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ScoreBook.h"

#include <cstdint>

namespace landlord {
namespace {

// Scores wrap around as signed 32-bit integers do, instead of overflowing.
int Wrap(std::int64_t value) {
  // Going through the unsigned type keeps the low 32 bits, so 2147483648 comes back as
  // -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(value));
}

constexpr const char* kLandlordHeading = "地主";
constexpr const char* kBombHeading = "炸弹数";

}  // namespace

std::array<int, 3> ScoreBook::RoundPoints(const RoundOutcome& outcome) {
  const bool landlordWon = outcome.Winner == outcome.LandSeat;
  // Widening to 64 bits before multiplying leaves the wrapping to the last step, once per seat.
  // With Multiple 4 and OnlyLandPlayed false the stake is 3 * 4 = 12, and a winning landlord in
  // seat 2 gives -12, 24, -12.
  const std::int64_t stake = static_cast<std::int64_t>(kBasePoints) * outcome.Multiple *
                             (outcome.OnlyLandPlayed ? kSpringFactor : 1);
  std::array<int, 3> points{};
  for (int seat = 1; seat <= 3; ++seat) {
    int factor = landlordWon ? -1 : 1;
    if (seat == outcome.LandSeat) factor = landlordWon ? kLandlordFactor : -kLandlordFactor;
    points[seat - 1] = Wrap(factor * stake);
  }
  return points;
}

void ScoreBook::Record(const RoundOutcome& outcome, const SeatNameList& seatNames) {
  // NewGame empties the rows and nothing else, so an empty list marks the first round of a game.
  if (Rows.empty()) {
    Totals = {};
    Headings = seatNames;
  }
  ScoreRow row;
  // Counted before the row is appended, so the first round gets number 1.
  row.Round = RecordCount() + 1;
  row.Outcome = outcome;
  row.Points = RoundPoints(outcome);
  for (int i = 0; i < 3; ++i) {
    Totals[i] = Wrap(static_cast<std::int64_t>(Totals[i]) + row.Points[i]);
  }
  row.Totals = Totals;
  Rows.push_back(std::move(row));
}

std::string ScoreBook::CellText(int row, int column) const {
  if (row == 0) {
    if (column >= 1 && column <= 3) return Headings[column];
    if (column == 4) return kLandlordHeading;
    if (column == 5) return kBombHeading;
    return {};
  }
  // Row does no range check, so the heading row has to be answered before this point: 0 would
  // index entry -1.
  const ScoreRow& entry = Row(row);
  switch (column) {
    case 0:
      return "第" + std::to_string(entry.Round) + "局";
    case 1:
    case 2:
    case 3:
      return std::to_string(entry.Totals[column - 1]);
    case 4:
      return entry.Outcome.LandlordName;
    case 5:
      return entry.Outcome.BombCount > 0 ? std::to_string(entry.Outcome.BombCount) : std::string();
    default:
      return {};
  }
}

}  // namespace landlord
