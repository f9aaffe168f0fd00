// SPDX-License-Identifier: GPL-3.0-or-later
// Minimizing the main window into the notification area and bringing it back.
//
// The minimizer watches the window for the minimized state (minimize box, window menu) and also takes
// Minimize() directly (the table's double click). With a notification area it hides the window and
// shows an icon whose popup menu restores the window, opens the about window or exits; the owner
// connects AboutRequested and ExitRequested. Without a notification area (no tray host running) it
// leaves the ordinary minimize alone, so the window always stays reachable from the taskbar.
//
// While a modal window of the program is open (the about window, the score table), minimizing stays
// ordinary: a modal window blocks the icon's clicks too, and one hidden with the main window would
// hold its input, unseen, once it is back. A modal window that comes up while the main window is
// hidden (the score table at a round's end) is put on top of it, not minimized, when it comes back.
//
// While the window is hidden the minimizer keeps checking that the notification area is still there;
// if its host goes away (the icon with it) the window is brought back, so it can never be lost.
//
// Nothing here stops or pauses the game: hiding a window leaves its event handling running, and the
// game's waits for the human simply go on until the window is back. "退出" while hidden also ends the
// event loop once the owner has handled ExitRequested, since closing a hidden window does not.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QTimer;
class QSystemTrayIcon;
class QWidget;

namespace landlord {

// The longest tooltip the notification-area icon shows, in characters.
inline constexpr int TrayToolTipLength = 62;
// How often a hidden window checks that the notification area is still there, in milliseconds.
inline constexpr int TrayWatchIntervalMs = 1000;

// title cut to its first TrayToolTipLength characters (code points, so no character is split).
QString TrayToolTip(const QString& title);

class TrayMinimizer : public QObject {
  Q_OBJECT

 public:
  // window must outlive the minimizer or be its parent.
  TrayMinimizer(QWidget* window, const QIcon& icon, const QString& title);
  ~TrayMinimizer() override;

  // Replaces the test for a notification area (QSystemTrayIcon::isSystemTrayAvailable by default).
  void SetTrayProbe(std::function<bool()> probe);
  // The title shown, cut, as the icon's tooltip.
  void SetTitle(const QString& title);

  bool InTray() const { return Hidden; }
  QSystemTrayIcon* TrayIcon() const { return Tray; }
  // The icon's popup menu: "恢复窗口", "关于本软件", a separator, "退出".
  QMenu* PopupMenu() const { return Menu.get(); }

 public slots:
  // Into the notification area, or an ordinary minimize when there is none or a modal window is open.
  void Minimize();
  // Back to the window as it was before; does nothing while the window is shown.
  void Restore();
  // While hidden: restores the window when the notification area has gone. Run by a timer.
  void CheckTray();

 signals:
  void AboutRequested();
  void ExitRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void ToTray();
  // The program's visible modal top-level windows other than the main window.
  QList<QWidget*> ModalWindows() const;
  void RaiseModalWindows();
  void ExitClicked();
  void IconActivated(int reason);

  QPointer<QWidget> Window;
  QSystemTrayIcon* Tray = nullptr;
  std::unique_ptr<QMenu> Menu;
  QString Title;
  std::function<bool()> TrayProbe;
  QTimer* TrayWatch = nullptr;
  bool Hidden = false;
};

}  // namespace landlord
