// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game: the table of the core, the score book, the screen and the round driver,
// and the picture buttons forwarding to the driver.
#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "graphics/DeckDisplay.h"
#include "graphics/TableView.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/PlayAids.h"
#include "window/QtRoundScreen.h"

namespace landlord {

// Slides hurry while a game is being given up, so the interrupted loop unwinds without animating.
void MainWindow::CreateScreen() {
  RoundScreen = std::make_unique<QtRoundScreen>(*this);
  Stage().SetHurry([this] {
    return ExitRequested || (GameDriver && GameDriver->Abandoning()) || RoundScreen->Replaying();
  });
  ConnectButtons();
}

// The deck's cards are made on the table view's stage by the driver's first round. A core made
// after the first activation or after Exit takes what the window already did to it.
void MainWindow::CreateGame() {
  if (GameCreated()) return;
  GameTable = std::make_unique<CardTable>();
  GameScores = std::make_unique<ScoreBook>();
  DeckView = std::make_unique<DeckDisplay>(GameTable->deck, Stage());
  GameDriver = std::make_unique<RoundDriver>(*GameTable, *GameScores, *RoundScreen, &Stage());
  const ProgramTexts& texts = DisplayTexts();
  GameDriver->SetRevealKeys(texts.RevealKeyA, texts.RevealKeyB);
  // Every deal is then its deal number's, so that a round can be chosen, replayed and taken up again.
  GameDriver->SetDealsFromMadeOrder(true);
  Level.Apply(*GameDriver);
  if (playAids != nullptr) GameDriver->SetReadableTable(playAids->On(PlayAids::Aid::Table));
  if (Activated) NameSeats();
  if (ExitRequested) GameDriver->Exit();
}

CardTable& MainWindow::Table() {
  CreateGame();
  return *GameTable;
}

ScoreBook& MainWindow::Scores() {
  CreateGame();
  return *GameScores;
}

RoundDriver& MainWindow::Driver() {
  CreateGame();
  return *GameDriver;
}

void MainWindow::ConnectButtons() {
  connect(playButton, &PictureButton::clicked, this, [this] { Driver().PlayOrPass(); });
  connect(takeButton, &PictureButton::clicked, this, [this] { Driver().TakeLandlord(); });
  connect(declineButton, &PictureButton::clicked, this, [this] { Driver().DeclineLandlord(); });
}

QtCardStage& MainWindow::Stage() {
  return tableView->Stage();
}

}  // namespace landlord
