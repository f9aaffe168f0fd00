// SPDX-License-Identifier: GPL-3.0-or-later
// LazyPicture: a label showing one of the window pictures, drawn the first time the label is shown.
//
// The badges stand hidden on the table until a round needs them; drawing their lettering before the
// first window maps would load faces and glyphs that window does not show. The picture is set before
// the label's first paint, so it never appears empty, or earlier by Draw.
#pragma once

#include <QLabel>

namespace landlord {

class LazyPicture : public QLabel {
  Q_OBJECT

 public:
  LazyPicture(const char* pictureName, QWidget* parent);

  // Draws and sets the picture unless it is set already.
  void Draw();
  // Draws and sets the picture for the screen's ratio times Zoom, set already or not.
  void DrawFor(qreal zoom);
  // Whether the picture has been drawn and set.
  bool Drawn() const { return !pixmap().isNull(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const char* PictureName;
};

}  // namespace landlord
