// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SoftLabel.h"

#include <QMouseEvent>

namespace landlord {

namespace {
// Makes a label look and act like a link while the mouse is over it: entering underlines and
// colours it, leaving restores the palette kept at construction, and a left release emits Clicked.
const QColor kLinkColor(Qt::blue);
}  // namespace

TSoftLabel::TSoftLabel(QWidget* parent) : QLabel(parent), PlainPalette(palette()) {}

void TSoftLabel::ShowHand(bool hand) {
  Hand = hand;
  QFont look = font();
  look.setUnderline(hand);
  setFont(look);
  if (hand) {
    QPalette link = PlainPalette;
    link.setColor(QPalette::WindowText, kLinkColor);
    setPalette(link);
    setCursor(Qt::PointingHandCursor);
  } else {
    setPalette(PlainPalette);
    unsetCursor();
  }
}

void TSoftLabel::enterEvent(QEnterEvent* event) {
  ShowHand(true);
  QLabel::enterEvent(event);
}

void TSoftLabel::leaveEvent(QEvent* event) {
  ShowHand(false);
  QLabel::leaveEvent(event);
}

void TSoftLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press dragged off the label and released outside it emits nothing, because the release
  // position is checked too.
  if (event->button() == Qt::LeftButton && Hand && rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace landlord
