// SPDX-License-Identifier: GPL-3.0-or-later
// LazyPicture: a label showing one of the window pictures, drawn the first time the label is shown.
//
// The badges stand hidden on the table until a round needs them; drawing their lettering at start-up
// would load faces and glyphs the first window does not show. The picture is set before the label's
// first paint, so it never appears empty.
#pragma once

#include <QLabel>

namespace landlord {

class LazyPicture : public QLabel {
  Q_OBJECT

 public:
  LazyPicture(const char* pictureName, QWidget* parent);

  // Whether the picture has been drawn and set.
  bool Drawn() const { return !pixmap().isNull(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const char* PictureName;
};

}  // namespace landlord
