// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TrayMinimizer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace landlord {

QString TrayToolTip(const QString& title) {
  qsizetype end = 0;
  for (int count = 0; count < TrayToolTipLength && end < title.size(); ++count) {
    const bool pair =
        title[end].isHighSurrogate() && end + 1 < title.size() && title[end + 1].isLowSurrogate();
    end += pair ? 2 : 1;
  }
  return title.left(end);
}

TrayMinimizer::TrayMinimizer(QWidget* window, const QIcon& icon, const QString& title)
    : QObject(window), Window(window), Title(title), TrayProbe(&QSystemTrayIcon::isSystemTrayAvailable) {
  Tray = new QSystemTrayIcon(icon, this);
  BuildMenu();
  Tray->setContextMenu(Menu.get());
  Tray->setToolTip(TrayToolTip(Title));
  connect(Tray, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { IconActivated(static_cast<int>(reason)); });
  TrayWatch = new QTimer(this);
  TrayWatch->setInterval(TrayWatchIntervalMs);
  connect(TrayWatch, &QTimer::timeout, this, &TrayMinimizer::CheckTray);
  if (Window) Window->installEventFilter(this);
}

TrayMinimizer::~TrayMinimizer() = default;

// The texts' context is a name of their own, which stays when the class is renamed.
void TrayMinimizer::BuildMenu() {
  Menu = std::make_unique<QMenu>();
  Menu->addAction(QCoreApplication::translate("TrayMenu", "恢复窗口"), this, &TrayMinimizer::Restore);
  Menu->addAction(QCoreApplication::translate("TrayMenu", "关于本软件"), this,
                  &TrayMinimizer::AboutRequested);
  Menu->addSeparator();
  Menu->addAction(QCoreApplication::translate("TrayMenu", "退出"), this, &TrayMinimizer::ExitClicked);
}

void TrayMinimizer::SetTrayProbe(std::function<bool()> probe) {
  TrayProbe = std::move(probe);
}

void TrayMinimizer::SetTitle(const QString& title) {
  Title = title;
  Tray->setToolTip(TrayToolTip(Title));
}

QList<QWidget*> TrayMinimizer::ModalWindows() const {
  QList<QWidget*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != Window && widget->isVisible() && widget->isModal()) found << widget;
  }
  return found;
}

void TrayMinimizer::Minimize() {
  if (!Window || Hidden) return;
  // A modal window (the about window, the score table) stays with the main window on the taskbar:
  // in the tray it would block the icon's clicks and, unseen, the window's input once it is back.
  if (!TrayProbe || !TrayProbe() || !ModalWindows().isEmpty()) {
    if (!Window->isMinimized()) Window->showMinimized();
    return;
  }
  // A window the window manager has just iconified is hidden once that state change is done with;
  // hiding from inside it races the window manager's own handling.
  if (Window->isMinimized()) {
    QMetaObject::invokeMethod(this, &TrayMinimizer::ToTray, Qt::QueuedConnection);
  } else {
    ToTray();
  }
}

void TrayMinimizer::ToTray() {
  if (!Window || Hidden) return;
  // Hide the window; its geometry and contents stay as they are.
  Hidden = true;
  Window->hide();
  // The icon, with the application title as its tooltip.
  Tray->setToolTip(TrayToolTip(Title));
  Tray->show();
  TrayWatch->start();
}

void TrayMinimizer::Restore() {
  if (!Window || !Hidden) return;
  Hidden = false;
  TrayWatch->stop();
  // A window still marked minimized would be mapped iconified again.
  Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
  Window->show();
  Tray->hide();
  Window->raise();
  Window->activateWindow();
  RaiseModalWindows();
}

// A modal window that came up while the main window was hidden (the score table at the end of a
// round) holds the input of the window now back: it must not stay minimized or under it.
void TrayMinimizer::RaiseModalWindows() {
  const QList<QWidget*> modal = ModalWindows();
  for (QWidget* widget : modal) {
    if (widget->isMinimized()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
    widget->raise();
  }
  QWidget* top = QApplication::activeModalWidget();
  if (!top && !modal.isEmpty()) top = modal.back();
  if (top) top->activateWindow();
}

void TrayMinimizer::CheckTray() {
  if (Hidden && (!TrayProbe || !TrayProbe())) Restore();
}

void TrayMinimizer::ExitClicked() {
  const bool wasHidden = Hidden;
  emit ExitRequested();
  // Qt ends the program when the last visible window closes; a hidden window that closes ends
  // nothing, so the exit the user asked for is made here.
  if (wasHidden && (!Window || !Window->isVisible())) {
    Tray->hide();
    QCoreApplication::quit();
  }
}

void TrayMinimizer::IconActivated(int reason) {
  if (reason == QSystemTrayIcon::DoubleClick) Restore();
}

bool TrayMinimizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Window && event->type() == QEvent::WindowStateChange && Window->isMinimized()) Minimize();
  return QObject::eventFilter(watched, event);
}

}  // namespace landlord
