// SPDX-License-Identifier: GPL-3.0-or-later
// HelpWindow: how to play, and every pattern with an example drawn with the game's own card pictures.
//
// The window stands beside the table without blocking it (it opens with show()); closing it hides it,
// and F1 shows it again.
#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace landlord {

class HelpWindow : public QDialog {
 public:
  // A pattern as the window shows it: its name, its rule and an example's cards (value, suit).
  struct PatternExample {
    QString Name;
    QString Rule;
    std::vector<std::pair<int, int>> Cards;
  };
  static std::vector<PatternExample> Examples();

  explicit HelpWindow(QWidget* parent);

  std::vector<QLabel*> patternNames;     // one a pattern, in the order of Examples()
  std::vector<QLabel*> patternPictures;  // the examples' cards
  QPushButton* closeButton = nullptr;
};

}  // namespace landlord
