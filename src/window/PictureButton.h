// SPDX-License-Identifier: GPL-3.0-or-later
// PictureButton: the program's picture push button (bidding, play/pass and the score table's buttons).
//
// It draws its released or its pressed picture under a red caption and has no frame of its own, so
// every button of the table looks alike whatever the widget style. A disabled button keeps its picture
// with a greyed caption and takes no clicks: Qt delivers none to a disabled widget.
//
// A caption too long for the pictures' width (a translation's) widens the button: the picture's ends
// are drawn as they are and its middle, alike in every column, is stretched between them. Place puts
// the button where the layout for the pictures' width has it, grown away from its neighbour. The
// width is fixed by the caption the button is made with.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QPainter;

namespace landlord {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 30;
  static constexpr int kCaptionPixelSize = 16;
  static constexpr int kCaptionMargin = 6;  // each side, when the caption widens the button
  static constexpr int kPictureEnd = 8;     // the picture's rounded ends, drawn unstretched

  enum class Growth { Leftward, Rightward, BothWays };

  explicit PictureButton(const QString& caption, QWidget* parent = nullptr);

  // Moves the button to the place of a kWidth-wide one, its extra width on the side Growth names.
  void Place(QPoint place, Growth growth);

  void SetBitmapUp(const QPixmap& picture);
  void SetBitmapDown(const QPixmap& picture);
  const QPixmap& BitmapUp() const { return Up; }
  const QPixmap& BitmapDown() const { return Down; }

  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawPicture(QPainter& painter, const QPixmap& picture) const;

  QPixmap Up;
  QPixmap Down;
};

}  // namespace landlord
