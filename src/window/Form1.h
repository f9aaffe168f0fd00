// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the main window. The table with its card sprites, badges, name plates and picture buttons,
// the menu and the status bar, and the round driver that plays the game on them.
//
// The window only shows and forwards: every click, menu command and typed key goes to the round
// driver, which decides everything and answers through the window's TQtRoundScreen. A game is a
// coroutine that New game starts; it is suspended at every wait and resumed by the stage's and the
// screen's timers or by the commands that answer it, so no handler ever runs inside another. Exit
// and closing the window first tell the driver to give up, which lets the game run to its end at
// once, and only then let the window close, so nothing waits on a window that is gone.
//
// The game's core (the table with the seats' search lists, the score book, the round driver) is made
// at its first use, usually New game: it holds a few megabytes that nothing needs while the window
// only shows the table and the about window.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "window/ComputerLevel.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QToolButton;

namespace landlord {

class TAboutForm;
class TForm2;
class TJetButton;
class TDeckDisplay;
class TQtCardStage;
class TQtRoundScreen;
class TRoundDriver;
class TScoreBook;
class TTable;
class TTableView;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 576;
  static constexpr int kClientHeight = 461;
  static constexpr int kTableHeight = 442;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The score table window is made after the main window; main hands it over.
  void SetScoreForm(TForm2* form);

  // Hooks for the desktop integration. FirstRunCheck runs at the start of the first activation;
  // MinimizeHandler, when set, replaces the ordinary minimizing (minimize box, system menu, and a
  // double click on the table).
  std::function<void(TForm1&)> FirstRunCheck;
  std::function<void(TForm1&)> MinimizeHandler;
  // Runs once from the event loop after the first activation's about window is first drawn, when
  // every window of the start is on the screen.
  std::function<void(TForm1&)> StartUpDrawn;

  // The first activation: the first-run check, the about window, the seat names. Runs once, soon
  // after the window is first shown or activated (whichever comes first: a bare X server has no
  // window manager to activate it).
  void FormActivate();
  // Whether FormActivate runs by itself when the window is first shown (tests switch it off).
  bool ActivateOnShow = true;

  // Menu commands, also reachable from the desktop integration's icon menu.
  void SpeedButton1Click();  // New game
  void SpeedButton6Click();  // view the score table
  void N8Click();            // the about window
  void N9Click();            // Exit
  void N13Click();           // show or hide the title picture
  // The kind of computer player in seats 1 and 2, remembered in the settings.
  void SetComputerLevel(PlayerKind kind);
  PlayerKind ComputerLevelKind() const { return Level.Kind(); }
  void AMHWallPaperBMP1DblClick();

  // Set while the program is closing: no wait may start or go on.
  bool Exiting() const { return ExitRequested; }

  // Components, named as the round driver and the tests know them.
  TTableView* AMHWallPaperBMP1 = nullptr;
  std::array<QLabel*, 4> Badges{};           // 1..3: the landlord badges Image1..Image3
  QLabel* Image5 = nullptr;                  // Pass badge of seat 2
  QLabel* Image6 = nullptr;                  // Pass badge of seat 1
  TJetButton* Button6 = nullptr;             // "当地主"
  TJetButton* Button7 = nullptr;             // "不当"
  TJetButton* Button1 = nullptr;             // "出牌" / "Pass"
  std::array<QToolButton*, 4> NamePlates{};  // 1..3: SpeedButton5, SpeedButton4, SpeedButton3
  std::array<QLabel*, 4> StatusPanels{};
  QAction* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N13 = nullptr;
  QAction* N4 = nullptr;
  QAction* N5 = nullptr;
  QAction* N8 = nullptr;
  std::array<QAction*, 3> levelActions{};  // classic, fair, expert

  // The game's core, made on first use.
  TTable& Table();
  TScoreBook& Scores();
  TRoundDriver& Driver();
  bool GameCreated() const { return RoundDriver != nullptr; }
  TQtRoundScreen& Screen() { return *RoundScreen; }
  TQtCardStage& Stage();
  TForm2* ScoreForm() const { return Form2; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void CreateTable(QWidget* client);
  void CreateButtons(QWidget* client);
  void CreateStatusBar(QWidget* client);
  void CreateMenu();
  void CreateScreen();
  void CreateGame();
  void NameSeats();
  void ShowSeatNames();
  void ConnectButtons();
  void GiveUpEverything();
  void DisplayAboutForm();
  void HoldGameWhile(QDialog& dialog);
  void WatchStartUpDrawing(QObject* watched, const QEvent* event);

  std::unique_ptr<TTable> GameTable;
  std::unique_ptr<TScoreBook> ScoreBook;
  std::unique_ptr<TDeckDisplay> DeckDisplay;
  std::unique_ptr<TQtRoundScreen> RoundScreen;
  std::unique_ptr<TRoundDriver> RoundDriver;
  TForm2* Form2 = nullptr;
  QPointer<TAboutForm> AboutForm;
  ComputerLevel Level;
  bool Activated = false;
  bool ActivationQueued = false;
  bool StartUpDrawnQueued = false;
  bool ExitRequested = false;
};

}  // namespace landlord
