// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreBook: the points of every finished round of one game, and the rows of the score table.
//
// The landlord wins or loses twice what each farmer loses or wins, so a round's points always add up
// to zero; every bomb or rocket doubles them (through the multiplier), and a round in which only the
// landlord played cards doubles them once more. Columns 1..3 of a row show running totals, not the
// round's points; the points stay in the row for traces and checks. The book is plain data, so the
// window shows it through a table model and landlord-sim reads it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace landlord {

inline constexpr int kScoreColumns = 6;
inline constexpr int kScoreSeats = 3;
inline constexpr int kBasePoints = 3;
inline constexpr int kLandlordFactor = 2;
inline constexpr int kSpringFactor = 2;

// Names of seats 1..3; entry 0 is unused.
using SeatNameList = std::array<std::string, kScoreSeats + 1>;

// What a finished round hands to the score book.
struct RoundOutcome {
  int Winner = 1;    // seat that emptied its hand
  int LandSeat = 1;  // seat that played alone
  int Multiple = 1;
  int BombCount = 0;
  bool OnlyLandPlayed = false;
  std::string LandlordName;
};

struct ScoreRow {
  int Round = 0;
  std::array<int, 3> Totals{};  // seats 1..3, after this round
  std::array<int, 3> Points{};  // seats 1..3, of this round
  RoundOutcome Outcome;
};

class ScoreBook {
 public:
  // Points of seats 1..3 for one round (index 0 is seat 1), on signed 32-bit integers.
  static std::array<int, 3> RoundPoints(const RoundOutcome& outcome);

  // Starts a new game: no rows. The totals stay until the first round of the game is recorded.
  void NewGame() { Rows.clear(); }
  // Scores a round and appends its row; the first row of a game clears the totals and takes the seat
  // names as the headings of columns 1..3.
  void Record(const RoundOutcome& outcome, const SeatNameList& seatNames);

  int RecordCount() const { return static_cast<int>(Rows.size()); }
  int Total(int seat) const { return Totals[seat - 1]; }
  const ScoreRow& Row(int n) const { return Rows[n - 1]; }  // 1..RecordCount
  const ScoreRow& LastRow() const { return Rows.back(); }

  // The grid's text: row 0 is the heading row, rows 1..RecordCount one round each; columns 0..5.
  std::string CellText(int row, int column) const;

 private:
  std::array<int, 3> Totals{};
  SeatNameList Headings;
  std::vector<ScoreRow> Rows;
};

}  // namespace landlord
