// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2: the score table window, shown after every round and from the menu.
//
// It lives for the whole run and has no close box: only its two buttons close it, and the window's
// result is the answer: Continue to deal again ("继续玩"), Stop to end the game ("不玩了"); the
// finished signal carries it (finished(int(TScoreAnswer))). Abandon closes it as if "不玩了" was
// chosen, for a program that is closing. Its widgets are made
// when it is first shown: most runs start without ever showing it, and start-up stays light.
#pragma once

#include <QDialog>

class QLabel;

namespace landlord {

class ScoreGrid;
class TJetButton;
class TScoreBook;
enum class TScoreAnswer : unsigned char;
class TScoreTableModel;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 423;
  static constexpr int kClientHeight = 302;

  TForm2(const QPixmap& buttonUp, const QPixmap& buttonDown, QWidget* parent = nullptr);

  // Shows the book's rows, the newest in view, modal to the main window, and returns; a button
  // closes it.
  void ShowTable(const TScoreBook& scores);
  void Abandon();

  void Button1Click();  // "继续玩"
  void Button2Click();  // "不玩了"

  TScoreTableModel* Model = nullptr;
  // Made by the first ShowTable.
  QLabel* Label1 = nullptr;
  ScoreGrid* StringGrid1 = nullptr;
  TJetButton* Button1 = nullptr;
  TJetButton* Button2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateContent();
  void CreateTitle();
  void CreateGrid();
  void CreateButtons();
  void Answer(TScoreAnswer answer);

  QPixmap ButtonUp;
  QPixmap ButtonDown;
  bool Closing = false;
};

}  // namespace landlord
