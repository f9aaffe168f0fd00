// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LinkLabel.h"

#include <QMouseEvent>

namespace landlord {

namespace {
const QColor kLinkColor(Qt::blue);
}  // namespace

// The palette is saved before any link colour is applied, so ShowHand can restore the plain look.
LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent), PlainPalette(palette()) {}

void LinkLabel::ShowHand(bool hand) {
  Hand = hand;
  QFont look = font();
  look.setUnderline(hand);
  setFont(look);
  if (hand) {
    // The link look starts from the saved palette, so only the text colour differs from the plain
    // one.
    QPalette link = PlainPalette;
    link.setColor(QPalette::WindowText, kLinkColor);
    setPalette(link);
    setCursor(Qt::PointingHandCursor);
  } else {
    setPalette(PlainPalette);
    unsetCursor();
  }
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  ShowHand(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  ShowHand(false);
  QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A pressed button keeps the mouse with this label, so a release outside it still arrives here;
  // the position check drops it.
  if (event->button() == Qt::LeftButton && Hand && rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace landlord
