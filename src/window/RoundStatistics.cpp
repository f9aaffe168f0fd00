// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RoundStatistics.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/RegistryStrings.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Counts the human's finished rounds, keeps the counts as text in the settings and shows them in a
// small dialog. Count changes the figures in memory only; Remember has to be called to store them,
// and Remembered reads them back. The names here, the reads, the writes and the dialog's rows
// share one order: rounds, landlord wins, farmer wins, total.
const std::array<QString, 4> kValueNames = {
    QStringLiteral("StatisticsRounds"), QStringLiteral("StatisticsLandlordWins"),
    QStringLiteral("StatisticsFarmerWins"), QStringLiteral("StatisticsTotal")};

}  // namespace

void RoundStatistics::Count(bool landlord, bool won, int points) {
  ++Rounds;
  // The conditional yields the member itself, so the increment lands on the chosen counter. A lost
  // round touches neither: Count(true, false, -4) adds 1 to Rounds and takes 4 from Total.
  if (won) ++(landlord ? LandlordWins : FarmerWins);
  Total += points;
}

RoundStatistics RoundStatistics::Remembered(const QString& keyPath) {
  RoundStatistics statistics;
  if (keyPath.isEmpty()) return statistics;
  // Text that is not a number, an empty string included, converts to 0.
  statistics.Rounds = ReadRegString(keyPath, kValueNames[0]).toInt();
  statistics.LandlordWins = ReadRegString(keyPath, kValueNames[1]).toInt();
  statistics.FarmerWins = ReadRegString(keyPath, kValueNames[2]).toInt();
  statistics.Total = ReadRegString(keyPath, kValueNames[3]).toLongLong();
  return statistics;
}

bool RoundStatistics::Remember(const QString& keyPath) const {
  if (keyPath.isEmpty()) return false;
  bool written = WriteRegString(keyPath, kValueNames[0], QString::number(Rounds));
  // The write stands left of && so that it is still tried after an earlier one has failed; the
  // result is true only if all four succeed.
  written = WriteRegString(keyPath, kValueNames[1], QString::number(LandlordWins)) && written;
  written = WriteRegString(keyPath, kValueNames[2], QString::number(FarmerWins)) && written;
  return WriteRegString(keyPath, kValueNames[3], QString::number(Total)) && written;
}

StatisticsDialog::StatisticsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(WindowTexts::StatisticsTitle());
  auto* form = new QFormLayout;
  for (int i = 0; i < 4; ++i) {
    // The labels start empty and stay so until Show fills them by the same index.
    values[i] = new QLabel(this);
    form->addRow(WindowTexts::StatisticsLabel(i), values[i]);
  }
  resetButton = new QPushButton(WindowTexts::StatisticsReset(), this);
  closeButton = new QPushButton(WindowTexts::Ok(), this);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  // Enter closes the window; starting afresh takes a click of its own.
  resetButton->setAutoDefault(false);
  closeButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(resetButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

void StatisticsDialog::Show(const RoundStatistics& statistics) {
  values[0]->setText(QString::number(statistics.Rounds));
  values[1]->setText(QString::number(statistics.LandlordWins));
  values[2]->setText(QString::number(statistics.FarmerWins));
  values[3]->setText(QString::number(statistics.Total));
}

}  // namespace landlord
