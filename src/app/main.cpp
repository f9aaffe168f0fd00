// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the main window, then the score table window, then the event loop. It reads no
// command line; a game starts with New game (F2).
#include <QApplication>

#include "graphics/Fonts.h"
#include "window/Form1.h"
#include "window/Form2.h"
#include "window/WindowPictures.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  landlord::ApplyHintStyle();
  landlord::TForm1 form1;
  landlord::TForm2 form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreForm(&form2);
  form1.show();
  return QApplication::exec();
}
