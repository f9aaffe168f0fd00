// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window centred on its screen every time it is shown.
//
// A window's frame is not known before the window manager has put it around the window, so the
// window is centred when it is shown and once more when its frame first appears; a window shown
// again is centred again rather than left where the last showing's frame arithmetic put it.
#pragma once

#include <QObject>

class QWidget;

namespace landlord {

class ScreenCentring final : public QObject {
 public:
  // Centres Window at each of its showings, from now on; the object lives as the window's child.
  static void Install(QWidget& window);
  static void Centre(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ScreenCentring(QWidget& window);

  QWidget& Window;
  bool AwaitingFrame = false;
};

}  // namespace landlord
