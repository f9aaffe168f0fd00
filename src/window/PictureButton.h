// SPDX-License-Identifier: GPL-3.0-or-later
// PictureButton: the program's picture push button (bidding, play/pass and the score table's buttons).
//
// It draws its released or its pressed picture under a red caption and has no frame of its own, so
// every button of the table looks alike whatever the widget style. A disabled button keeps its picture
// with a greyed caption and takes no clicks: Qt delivers none to a disabled widget.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace landlord {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 30;
  static constexpr int kCaptionPixelSize = 16;

  explicit PictureButton(const QString& caption, QWidget* parent = nullptr);

  void SetBitmapUp(const QPixmap& picture);
  void SetBitmapDown(const QPixmap& picture);
  const QPixmap& BitmapUp() const { return Up; }
  const QPixmap& BitmapDown() const { return Down; }

  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap Up;
  QPixmap Down;
};

}  // namespace landlord
