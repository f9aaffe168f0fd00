// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow: the main window. The table with its card sprites, badges, name plates and picture buttons,
// the menu and the status bar, and the round driver that plays the game on them.
//
// The window only shows and forwards: every click, menu command and typed key goes to the round
// driver, which decides everything and answers through the window's QtRoundScreen. A game is a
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

#include "game/GameSave.h"
#include "window/ComputerLevel.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMessageBox;
class QToolButton;

namespace landlord {

class AboutDialog;
class DealDialog;
class HelpWindow;
class GameStateFile;
class RoundLogWindow;
class PlayAids;
class NewGameConfirm;
class ScoreDialog;
class WindowZoom;

class PictureButton;
class DeckDisplay;
class QtCardStage;
class QtRoundScreen;
class RoundDriver;
class ScoreBook;
class CardTable;
class TableView;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 576;
  static constexpr int kClientHeight = 461;
  static constexpr int kTableHeight = 442;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The score table window is made after the main window; main hands it over.
  void SetScoreWindow(ScoreDialog* form);

  // Hooks for the desktop integration. FirstRunCheck runs at the start of the first activation;
  // MinimizeHandler, when set, replaces the ordinary minimizing (minimize box, system menu, and a
  // double click on the table).
  std::function<void(MainWindow&)> FirstRunCheck;
  std::function<void(MainWindow&)> MinimizeHandler;
  // Runs once from the event loop after the first activation's about window is first drawn, when
  // every window of the start is on the screen.
  std::function<void(MainWindow&)> StartUpDrawn;

  // The first activation: the first-run check, the about window, the seat names. Runs once, soon
  // after the window is first shown or activated (whichever comes first: a bare X server has no
  // window manager to activate it).
  void FirstActivation();
  // Draws the pictures that stand hidden until a round shows them (they are drawn then otherwise).
  void DrawHiddenPictures();
  // Whether FirstActivation runs by itself when the window is first shown (tests switch it off).
  bool ActivateOnShow = true;

  // Menu commands, also reachable from the desktop integration's icon menu.
  void NewGame();
  void ShowScores();  // the score table
  void ShowAbout();
  void ShowHelp();  // the help window, made at the first F1 and shown again after
  void Exit();
  void ToggleTitle();  // show or hide the title picture
  // The kind of computer player in seats 1 and 2, remembered in the settings.
  void SetComputerLevel(PlayerKind kind);
  PlayerKind ComputerLevelKind() const { return Level.Kind(); }
  void TableDoubleClicked();

  // Deal numbers, the round's log and the game kept between runs (MainWindowRounds.cpp).
  void ChooseDeal();  // 选择牌局...: asks for a number
  void PlayDeal(const DealNumber& deal);
  void ReplayRound();   // 重玩本局: the deal of the round under way or the last one, again
  void ShowRoundLog();  // 本局记录
  // Where the game in progress is kept (empty: nowhere). main gives the user's state file.
  void SetStateFile(const QString& path);
  // Reads the kept game: offers to go on with it when a round was in progress, sets a file that
  // cannot be taken up again aside with a notice in the status bar.
  void OfferResume();
  // The driver's record has changed: the deal panel, the log and the state file follow it.
  void RecordChanged();
  void RoundLogChanged();
  // A replay of the kept round has reached the moment it was kept at.
  void ReplayEnded();
  void UpdateRoundActions();
  DealDialog* DealWindow() const;
  RoundLogWindow* LogWindow() const;
  QMessageBox* ResumeBox() const;

  // Set while the program is closing: no wait may start or go on.
  bool Exiting() const { return ExitRequested; }

  // Widgets, as the round driver's screen and the tests reach them.
  TableView* tableView = nullptr;
  std::array<QLabel*, 4> landlordBadges{};   // 1..3: the landlord badges by seat
  std::array<QLabel*, 4> passBadges{};       // 1..3: the Pass badges (seat 3's on a readable table only)
  PictureButton* takeButton = nullptr;       // "当地主"
  PictureButton* declineButton = nullptr;    // "不当"
  PictureButton* playButton = nullptr;       // "出牌" / "Pass"
  std::array<QToolButton*, 4> namePlates{};  // 1..3: the seats' name plates
  std::array<QLabel*, 4> statusPanels{};
  QAction* newGameAction = nullptr;
  QAction* scoresAction = nullptr;
  QAction* titleAction = nullptr;
  QAction* exitAction = nullptr;
  QAction* helpAction = nullptr;
  QAction* aboutAction = nullptr;
  std::array<QAction*, 3> levelActions{};  // classic, fair, expert
  QAction* chooseDealAction = nullptr;
  QAction* roundLogAction = nullptr;
  QAction* replayAction = nullptr;
  QMenu* gameMenu = nullptr;
  QMenu* settingsMenu = nullptr;  // also for the desktop integration's language submenu
  PlayAids* playAids = nullptr;  // the helps of the settings menu
  HelpWindow* helpWindow = nullptr;  // null until first shown
  NewGameConfirm* newGameConfirm = nullptr;
  WindowZoom* windowZoom = nullptr;  // the settings menu's zoom

  // The status bar's third panel: the round's deal number, then the stake when that is shown.
  void SetStatusDeal(QString text);
  void SetStatusMultiple(QString text);

  // The game's core, made on first use.
  CardTable& Table();
  ScoreBook& Scores();
  RoundDriver& Driver();
  bool GameCreated() const { return GameDriver != nullptr; }
  QtRoundScreen& Screen() { return *RoundScreen; }
  QtCardStage& Stage();
  ScoreDialog* ScoreWindow() const { return scoreDialog; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateWidgets();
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
  void OpenAboutDialog();
  void HoldGameWhile(QDialog& dialog);
  void WatchStartUpDrawing(QObject* watched, const QEvent* event);
  void CreateRoundMenu(QMenu* game);
  void AskToResume(const QString& question, const SavedGame& game, bool withRound);
  void ResumeSavedGame(const SavedGame& game, bool withRound);
  bool RoundReplays(const SavedGame& game);
  void SaveGameState();
  void NoteKindChange(PlayerKind kind);
  void ShowNotice(const QString& text);

  std::unique_ptr<CardTable> GameTable;
  std::unique_ptr<ScoreBook> GameScores;
  std::unique_ptr<DeckDisplay> DeckView;
  std::unique_ptr<QtRoundScreen> RoundScreen;
  std::unique_ptr<RoundDriver> GameDriver;
  ScoreDialog* scoreDialog = nullptr;
  QPointer<AboutDialog> aboutDialog;
  QPointer<DealDialog> dealDialog;
  QPointer<RoundLogWindow> logWindow;
  QPointer<QMessageBox> resumeBox;
  std::unique_ptr<GameStateFile> StateFile;
  // The computers' kind when the round under way began, and its changes since, for the state file.
  PlayerKind RoundKind = PlayerKind::Classic;
  std::vector<KindChange> KindChanges;
  ComputerLevel Level;
  bool Activated = false;
  bool ActivationQueued = false;
  bool StartUpDrawnQueued = false;
  bool ExitRequested = false;
  void RefreshDealPanel();
  QString StatusDeal;
  QString StatusMultiple;
};

}  // namespace landlord
