// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace landlord {

// Centres a window through an event filter that the window owns. Show centres it at once. If the
// frame and client rectangles are then still equal, the filter waits for a move, resize or paint
// at which they differ, and centres once more.
ScreenCentring::ScreenCentring(QWidget& window) : QObject(&window), Window(window) {
  window.installEventFilter(this);
}

void ScreenCentring::Install(QWidget& window) {
  new ScreenCentring(window);
}

void ScreenCentring::Centre(QWidget& window) {
  QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(available.center());
  // A window larger than the screen (a zoomed one on a small screen) keeps its title bar on it.
  window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window) return false;
  if (event->type() == QEvent::Show) {
    Centre(Window);
    AwaitingFrame = Window.frameGeometry() == Window.geometry();
  } else if (AwaitingFrame && Window.frameGeometry() != Window.geometry() &&
             (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
              event->type() == QEvent::Paint)) {
    // Cleared before the second centring, whose own move event would otherwise come back here and
    // centre again.
    AwaitingFrame = false;
    Centre(Window);
  }
  return false;
}

}  // namespace landlord
