// SPDX-License-Identifier: GPL-3.0-or-later
// LinkLabel: a label that behaves as a link while the mouse is over it.
//
// Under the mouse it shows a hand cursor and blue underlined text; elsewhere it looks like any label.
// A click counts only while the hand is shown, so a click that began elsewhere and ended here, or a
// synthetic release without the mouse ever entering, opens nothing.
#pragma once

#include <QLabel>

namespace landlord {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

  bool HandShown() const { return Hand; }

 signals:
  void Clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowHand(bool hand);

  bool Hand = false;
  QPalette PlainPalette;
};

}  // namespace landlord
