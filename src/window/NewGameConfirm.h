// SPDX-License-Identifier: GPL-3.0-or-later
// NewGameConfirm: New game during a round first asks whether to give the round up.
//
// The question is a window-modal message box opened with open(), so nothing waits on it: its answer
// arrives as a signal, and only a yes starts the new game. Its 不再询问 box, like the settings
// item, switches the question off; the choice is remembered in the settings. Asking is on unless
// switched off.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace landlord {

class NewGameConfirm : public QObject {
 public:
  explicit NewGameConfirm(QWidget& window);

  void AddSetting(QMenu& menu);
  bool Asking() const { return Asks; }
  // Remember: whether the choice goes to the settings (tests switch the question off for a run).
  void SetAsking(bool asking, bool remember = true);
  // Opens the question; Yes runs on a yes. Returns the box, which deletes itself once answered.
  QMessageBox* Ask(std::function<void()> yes);
  QMessageBox* Question() const { return Box.data(); }
  // Closes an open question without an answer (the program is closing).
  void Abandon();

  QAction* askAction = nullptr;

 private:
  QWidget& Window;
  QPointer<QMessageBox> Box;
  bool Asks = true;
};

}  // namespace landlord
