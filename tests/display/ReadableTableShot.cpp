// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the readable table on, played from a fixed deal until the human is to move at
// the moment asked for, and left waiting there for screenshots:
//   beat  the human is to beat a play, a computer's Pass badge standing and the human's play in front
//   pass  the human is to move again after passing in the same trick (the human's Pass badge)
//   lead  the human is to beat a play a computer has just led (the last trick cleared)
// Until then the human plays (for "beat" the first play the hint offers, else the lowest card when
// leading and a pass otherwise), the computers bid, and the score table deals again. Prints "ready" once
// there; ends when the process is signalled. Usage: readable_table_shot beat|pass|lead [seed]
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "desktop/Language.h"
#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "graphics/QtCardStage.h"
#include "rules/Random.h"
#include "seats/PlayHints.h"
#include "window/MainWindow.h"
#include "window/PlayAids.h"
#include "window/QtRoundScreen.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace {

using landlord::MainWindow;

int BadgesShown(const MainWindow& window) {
  int shown = 0;
  for (int seat = 1; seat <= 3; ++seat)
    shown += window.passBadges[seat]->isVisible() ? 1 : 0;
  return shown;
}

bool AtMoment(MainWindow& window, const char* moment) {
  const landlord::RoundState& round = window.Driver().Round();
  const landlord::CardTable& table = window.Table();
  if (round.TablePlay.Total() == 0) return false;
  if (std::strcmp(moment, "beat") == 0)
    return table.Show(3).Count() > 0 &&
           (window.passBadges[1]->isVisible() || window.passBadges[2]->isVisible());
  if (std::strcmp(moment, "pass") == 0) return window.passBadges[3]->isVisible();
  int displays = 0;
  for (int seat = 1; seat <= 3; ++seat)
    displays += table.Show(seat).Count() > 0 ? 1 : 0;
  return displays == 1 && BadgesShown(window) == 0;
}

// The first play the hint offers, its cards clicked from the left; nothing when nothing beats.
void SelectHint(MainWindow& window) {
  landlord::HintCycle hints;
  const std::optional<landlord::CardTally> play = hints.Next(window.Driver().ViewOf(3));
  if (!play) return;
  landlord::CardArea& human = window.Table().Hand(3);
  for (int e = 1; e <= play->ValueCount(); ++e) {
    int wanted = play->CountAt(e);
    for (int i = 1; i <= human.Count() && wanted > 0; ++i) {
      if (human.GetCard(i)->Value() != play->ValueAt(e) || human.Popped(i)) continue;
      human.CardClick(*human.GetCard(i));
      --wanted;
    }
  }
}

// For "beat" the human beats whatever it can; otherwise it leads the lowest card and passes.
void MoveForHuman(MainWindow& window, bool beats) {
  landlord::CardArea& human = window.Table().Hand(3);
  if (beats) {
    SelectHint(window);
  } else if (window.Driver().Round().TablePlay.Total() == 0) {
    human.CardClick(*human.GetCard(1));
  }
  window.Driver().PlayOrPass();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const char* moment = argc > 1 ? argv[1] : "beat";
  const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 2;
  landlord::InstallTranslations(
      landlord::ChosenLanguage(landlord::StoredLanguageChoice(), landlord::ProcessEnvironment));
  MainWindow form1;
  form1.ActivateOnShow = false;
  for (int seat = 1; seat <= 3; ++seat)
    form1.namePlates[seat]->setText(landlord::WindowTexts::SeatName(seat));
  landlord::ScoreDialog form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreWindow(&form2);
  form1.playAids->SetOn(landlord::PlayAids::Aid::Table, true);
  form1.Stage().SetStepInterval(std::chrono::milliseconds(0));
  form1.Screen().SetPauseLengths(0, 0);
  // The cards reseed the random source when they are made, so they are made before the seed is set.
  form1.Table().deck.CreateCards(&form1.Stage());
  landlord::RandomSource().SetSeed(seed);
  bool there = false;
  form1.Screen().Observer = [&](landlord::ScreenMoment shown, int) {
    if (there) return;
    if (shown == landlord::ScreenMoment::Bid)
      QTimer::singleShot(0, &form1, [&] { form1.Driver().DeclineLandlord(); });
    if (shown == landlord::ScreenMoment::ScoreTable)
      QTimer::singleShot(0, &form2, [&] { form2.ContinuePlaying(); });
    if (shown != landlord::ScreenMoment::HumanTurn) return;
    there = AtMoment(form1, moment);
    if (there) {
      std::puts("ready");
      std::fflush(stdout);
      return;
    }
    QTimer::singleShot(0, &form1, [&] { MoveForHuman(form1, std::strcmp(moment, "beat") == 0); });
  };
  form1.show();
  QTimer::singleShot(0, &form1, [&] { form1.newGameAction->trigger(); });
  return QApplication::exec();
}
