// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP turned into an ordinary request to exit, handled in the event loop.
//
// A signal handler may do almost nothing safely, so it only writes the signal's number into one end
// of a socket pair; a socket notifier on the other end wakes the event loop, which emits
// ExitRequested, and the owner runs the same Exit command as the menu's. After the first signal the
// three go back to their default action, so a second one ends a program that no longer answers.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace landlord {

class ExitSignals : public QObject {
  Q_OBJECT

 public:
  // Catches the three signals from now on; only one instance may exist at a time.
  explicit ExitSignals(QObject* parent = nullptr);
  ~ExitSignals() override;

  bool Catching() const { return Notifier != nullptr; }

 signals:
  // Emitted once, from the event loop, with the signal that came.
  void ExitRequested(int signal);

 private:
  void Received();

  QSocketNotifier* Notifier = nullptr;
};

}  // namespace landlord
