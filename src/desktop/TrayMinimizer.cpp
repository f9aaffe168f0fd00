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

TTrayMinimizer::TTrayMinimizer(QWidget* window, const QIcon& icon, const QString& title)
    : QObject(window), Window(window), Title(title), TrayProbe(&QSystemTrayIcon::isSystemTrayAvailable) {
  Tray = new QSystemTrayIcon(icon, this);
  BuildMenu();
  Tray->setContextMenu(Menu.get());
  Tray->setToolTip(TrayToolTip(Title));
  connect(Tray, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { IconActivated(static_cast<int>(reason)); });
  TrayWatch = new QTimer(this);
  TrayWatch->setInterval(TrayWatchIntervalMs);
  connect(TrayWatch, &QTimer::timeout, this, &TTrayMinimizer::CheckTray);
  if (Window) Window->installEventFilter(this);
}

TTrayMinimizer::~TTrayMinimizer() = default;

void TTrayMinimizer::BuildMenu() {
  Menu = std::make_unique<QMenu>();
  Menu->addAction(QStringLiteral("恢复窗口"), this, &TTrayMinimizer::Restore);
  Menu->addAction(QStringLiteral("关于本软件"), this, &TTrayMinimizer::AboutRequested);
  Menu->addSeparator();
  Menu->addAction(QStringLiteral("退出"), this, &TTrayMinimizer::ExitClicked);
}

void TTrayMinimizer::SetTrayProbe(std::function<bool()> probe) {
  TrayProbe = std::move(probe);
}

void TTrayMinimizer::SetTitle(const QString& title) {
  Title = title;
  Tray->setToolTip(TrayToolTip(Title));
}

QList<QWidget*> TTrayMinimizer::ModalWindows() const {
  QList<QWidget*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != Window && widget->isVisible() && widget->isModal()) found << widget;
  }
  return found;
}

void TTrayMinimizer::Minimize() {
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
    QMetaObject::invokeMethod(this, &TTrayMinimizer::ToTray, Qt::QueuedConnection);
  } else {
    ToTray();
  }
}

void TTrayMinimizer::ToTray() {
  if (!Window || Hidden) return;
  // Hide the window; its geometry and contents stay as they are.
  Hidden = true;
  Window->hide();
  // The icon, with the application title as its tooltip.
  Tray->setToolTip(TrayToolTip(Title));
  Tray->show();
  TrayWatch->start();
}

void TTrayMinimizer::Restore() {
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
void TTrayMinimizer::RaiseModalWindows() {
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

void TTrayMinimizer::CheckTray() {
  if (Hidden && (!TrayProbe || !TrayProbe())) Restore();
}

void TTrayMinimizer::ExitClicked() {
  const bool wasHidden = Hidden;
  emit ExitRequested();
  // Qt ends the program when the last visible window closes; a hidden window that closes ends
  // nothing, so the exit the user asked for is made here.
  if (wasHidden && (!Window || !Window->isVisible())) {
    Tray->hide();
    QCoreApplication::quit();
  }
}

void TTrayMinimizer::IconActivated(int reason) {
  if (reason == QSystemTrayIcon::DoubleClick) Restore();
}

bool TTrayMinimizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Window && event->type() == QEvent::WindowStateChange && Window->isMinimized()) Minimize();
  return QObject::eventFilter(watched, event);
}

}  // namespace landlord
