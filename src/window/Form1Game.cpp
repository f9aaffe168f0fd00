// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game: the table of the core, the score book, the screen and the round driver,
// and the picture buttons forwarding to the driver.
#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "game/Table.h"
#include "graphics/DeckDisplay.h"
#include "graphics/TableView.h"
#include "window/DisplayTexts.h"
#include "window/Form1.h"
#include "window/JetButton.h"
#include "window/QtRoundScreen.h"

namespace landlord {

// Slides hurry while a game is being given up, so the interrupted loop unwinds without animating.
void TForm1::CreateScreen() {
  RoundScreen = std::make_unique<TQtRoundScreen>(*this);
  Stage().SetHurry([this] { return ExitRequested || (RoundDriver && RoundDriver->Abandoning()); });
  ConnectButtons();
}

// The deck's cards are made on the table view's stage by the driver's first round. A core made
// after the first activation or after Exit takes what the window already did to it.
void TForm1::CreateGame() {
  if (GameCreated()) return;
  GameTable = std::make_unique<TTable>();
  ScoreBook = std::make_unique<TScoreBook>();
  DeckDisplay = std::make_unique<TDeckDisplay>(GameTable->FullCard1, Stage());
  RoundDriver = std::make_unique<TRoundDriver>(*GameTable, *ScoreBook, *RoundScreen, &Stage());
  const TDisplayTexts& texts = DisplayTexts();
  RoundDriver->SetRevealKeys(texts.RevealKeyA, texts.RevealKeyB);
  Level.Apply(*RoundDriver);
  if (Activated) NameSeats();
  if (ExitRequested) RoundDriver->N9Click();
}

TTable& TForm1::Table() {
  CreateGame();
  return *GameTable;
}

TScoreBook& TForm1::Scores() {
  CreateGame();
  return *ScoreBook;
}

TRoundDriver& TForm1::Driver() {
  CreateGame();
  return *RoundDriver;
}

void TForm1::ConnectButtons() {
  connect(Button1, &TJetButton::clicked, this, [this] { Driver().Button1Click(); });
  connect(Button6, &TJetButton::clicked, this, [this] { Driver().Button6Click(); });
  connect(Button7, &TJetButton::clicked, this, [this] { Driver().Button7Click(); });
}

TQtCardStage& TForm1::Stage() {
  return AMHWallPaperBMP1->Stage();
}

}  // namespace landlord
