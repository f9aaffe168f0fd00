// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game: the table of the core, the score book, the screen and the round driver,
// and the picture buttons forwarding to the driver.
#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "game/Table.h"
#include "graphics/DeckDisplay.h"
#include "graphics/TableView.h"
#include "window/Form1.h"
#include "window/JetButton.h"
#include "window/QtRoundScreen.h"

namespace landlord {

// The deck's cards are made on the table view's stage by the driver's first round. Slides hurry
// while a game is being given up, so the interrupted loop unwinds without animating.
void TForm1::CreateGame() {
  GameTable = std::make_unique<TTable>();
  ScoreBook = std::make_unique<TScoreBook>();
  RoundScreen = std::make_unique<TQtRoundScreen>(*this);
  DeckDisplay = std::make_unique<TDeckDisplay>(GameTable->FullCard1, Stage());
  RoundDriver = std::make_unique<TRoundDriver>(*GameTable, *ScoreBook, *RoundScreen, &Stage());
  Stage().SetHurry([this] { return ExitRequested || RoundDriver->Abandoning(); });
  ConnectButtons();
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
