// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace landlord {

ScreenCentring::ScreenCentring(QWidget& window) : QObject(&window), Window(window) {
  window.installEventFilter(this);
}

void ScreenCentring::Install(QWidget& window) {
  new ScreenCentring(window);
}

void ScreenCentring::Centre(QWidget& window) {
  QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window) return false;
  if (event->type() == QEvent::Show) {
    Centre(Window);
    AwaitingFrame = Window.frameGeometry() == Window.geometry();
  } else if (AwaitingFrame && Window.frameGeometry() != Window.geometry() &&
             (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
              event->type() == QEvent::Paint)) {
    AwaitingFrame = false;
    Centre(Window);
  }
  return false;
}

}  // namespace landlord
