// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button: its two pictures, and no click while it is disabled.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "window/PictureButton.h"

namespace landlord {
namespace {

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
  const QPoint corner(1, 1);
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::green));
  button.setDown(true);
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::blue));
  button.setEnabled(false);  // a disabled button never looks pressed
  EXPECT_EQ(button.grab().toImage().pixelColor(corner), QColor(Qt::green));
}

}  // namespace
}  // namespace landlord
