// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreDialog: the score table window, shown after every round and from the menu.
//
// It lives for the whole run and has no close box: only its two buttons close it, and the window's
// result is the answer: Continue to deal again ("继续玩"), Stop to end the game ("不玩了"); the
// finished signal carries it (finished(int(ScoreAnswer))). Abandon closes it as if "不玩了" was
// chosen, for a program that is closing. Its widgets are made
// when it is first shown: most runs start without ever showing it, and start-up stays light.
#pragma once

#include <QDialog>

class QLabel;

namespace landlord {

class ScoreGrid;
class PictureButton;
class ScoreBook;
enum class ScoreAnswer : unsigned char;
class ScoreTableModel;

class ScoreDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 423;
  static constexpr int kClientHeight = 302;

  ScoreDialog(const QPixmap& buttonUp, const QPixmap& buttonDown, QWidget* parent = nullptr);

  // Shows the book's rows, the newest in view, modal to the main window, and returns; a button
  // closes it.
  void ShowTable(const ScoreBook& scores);
  void Abandon();

  void ContinuePlaying();  // "继续玩"
  void StopPlaying();      // "不玩了"

  ScoreTableModel* Model = nullptr;
  // Made by the first ShowTable.
  QLabel* titleLabel = nullptr;
  ScoreGrid* scoreGrid = nullptr;
  PictureButton* continueButton = nullptr;
  PictureButton* stopButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateContent();
  void CreateTitle();
  void CreateGrid();
  void CreateButtons();
  void Answer(ScoreAnswer answer);

  QPixmap ButtonUp;
  QPixmap ButtonDown;
  bool Closing = false;
};

}  // namespace landlord
