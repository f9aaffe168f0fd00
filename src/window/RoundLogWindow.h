// SPDX-License-Identifier: GPL-3.0-or-later
// RoundLogWindow: 游戏 → 本局记录, the round so far as text to read, select and copy.
//
// The lines are the round driver's record in the trace notation of landlord-sim. The window is not
// modal: it stays open beside the table and the main window refreshes it after every move.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace landlord {

class RoundLogWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RoundLogWindow(QWidget* parent = nullptr);

  void SetLines(const std::vector<std::string>& lines);
  QString Text() const;
  QPlainTextEdit* TextView() const { return View; }

 private:
  QPlainTextEdit* View = nullptr;
};

}  // namespace landlord
