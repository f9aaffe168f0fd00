// SPDX-License-Identifier: GPL-3.0-or-later
// RoundStatistics: the human's record across runs, kept in the settings: rounds played, rounds won as
// the landlord and as a farmer, and the running total of points. StatisticsDialog shows it, with a
// button that starts it afresh.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace landlord {

struct RoundStatistics {
  int Rounds = 0;
  int LandlordWins = 0;
  int FarmerWins = 0;
  long long Total = 0;

  // One finished round of the human's.
  void Count(bool landlord, bool won, int points);
  // Read from and written to the settings under KeyPath (nothing for an empty path).
  static RoundStatistics Remembered(const QString& keyPath);
  bool Remember(const QString& keyPath) const;
};

class StatisticsDialog : public QDialog {
 public:
  explicit StatisticsDialog(QWidget* parent);

  void Show(const RoundStatistics& statistics);

  std::array<QLabel*, 4> values{};  // rounds, landlord wins, farmer wins, total
  QPushButton* resetButton = nullptr;
  QPushButton* closeButton = nullptr;
};

}  // namespace landlord
