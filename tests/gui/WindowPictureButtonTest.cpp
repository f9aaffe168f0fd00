// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button: its two pictures, and no click while it is disabled.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "window/PictureButton.h"

namespace landlord {
namespace {

// Checks PictureButton by sending it clicks and by reading single pixels from what it renders.
// Solid() makes one-colour pictures of the button's basic size, so the colour at a point tells
// which picture, or which part of it, was drawn there. The later tests use long captions to widen
// the button and check its placing and the stretching of its picture.
QPixmap Solid(Qt::GlobalColor color) {
  QPixmap picture(PictureButton::kWidth, PictureButton::kHeight);
  picture.fill(color);
  return picture;
}

TEST(PictureButton, ClicksOnlyWhileEnabled) {
  PictureButton button(QStringLiteral("出牌"));
  QSignalSpy clicks(&button, &PictureButton::clicked);
  button.setEnabled(false);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
  button.setEnabled(true);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

TEST(PictureButton, DrawsThePictureOfItsState) {
  PictureButton button(QString{});
  button.SetBitmapUp(Solid(Qt::green));
  button.SetBitmapDown(Solid(Qt::blue));
  EXPECT_EQ(button.size(), QSize(60, 30));
  // A point near the edge shows the picture itself; the caption is empty here as well.
  const QPoint corner(1, 1);
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::green));
  button.setDown(true);
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::blue));
  button.setEnabled(false);  // a disabled button never looks pressed
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::green));
}

TEST(PictureButton, LongCaptionWidensTheButtonAwayFromItsNeighbour) {
  EXPECT_EQ(PictureButton(QStringLiteral("当地主")).width(), PictureButton::kWidth);
  QWidget parent;
  PictureButton button(QStringLiteral("Be landlord"), &parent);
  const int width = button.width();
  // The caption needs its own width plus the margin on both sides.
  EXPECT_GE(width, button.fontMetrics().horizontalAdvance(button.text()) + 2 * PictureButton::kCaptionMargin);
  const QPoint place(100, 20);
  // The rectangle a button of basic size would take at this place. With 60 pixels from x = 100 its
  // columns are 100 to 159; Leftward growth keeps 159, Rightward keeps 100.
  const QRect narrow(place, QSize(PictureButton::kWidth, PictureButton::kHeight));
  button.Place(place, PictureButton::Growth::Leftward);
  EXPECT_EQ(button.geometry().right(), narrow.right());
  button.Place(place, PictureButton::Growth::Rightward);
  EXPECT_EQ(button.geometry().left(), narrow.left());
  button.Place(place, PictureButton::Growth::BothWays);
  // An odd number of extra pixels cannot be split evenly, so the centre may be off by one.
  EXPECT_LE(std::abs(button.geometry().center().x() - narrow.center().x()), 1);
  EXPECT_EQ(button.height(), PictureButton::kHeight);
}

TEST(PictureButton, WideButtonKeepsThePicturesEndsAndStretchesItsMiddle) {
  QPixmap picture = Solid(Qt::green);
  QPainter painter(&picture);
  // The picture becomes three bands: a red left end, a green middle and a blue right end, each end
  // kPictureEnd columns wide.
  painter.fillRect(0, 0, PictureButton::kPictureEnd, PictureButton::kHeight, Qt::red);
  painter.fillRect(PictureButton::kWidth - PictureButton::kPictureEnd, 0, PictureButton::kPictureEnd,
                   PictureButton::kHeight, Qt::blue);
  // The painter must let go of the pixmap before the button is given it.
  painter.end();
  PictureButton button(QStringLiteral("Keep playing"));
  button.SetBitmapUp(picture);
  const QImage shown = button.grab().toImage();
  const int right = button.width() - 1;
  // At basic width nothing would be stretched, and the pixel checks below would prove nothing
  // about it.
  ASSERT_GT(button.width(), PictureButton::kWidth);
  // The four checks sit on either side of the two seams. The left end covers columns 0 to
  // kPictureEnd - 1, and the right end covers right - kPictureEnd + 1 to right, so the ends keep
  // their width while green fills whatever lies between.
  EXPECT_EQ(shown.pixelColor(PictureButton::kPictureEnd - 1, 1), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(PictureButton::kPictureEnd, 1), QColor(Qt::green));
  EXPECT_EQ(shown.pixelColor(right - PictureButton::kPictureEnd, 1), QColor(Qt::green));
  EXPECT_EQ(shown.pixelColor(right - PictureButton::kPictureEnd + 1, 1), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(right, 1), QColor(Qt::blue));
}

}  // namespace
}  // namespace landlord
