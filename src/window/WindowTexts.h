// SPDX-License-Identifier: GPL-3.0-or-later
// WindowTexts: every text a person reads in the program's windows, in one table under tr().
//
// The Chinese texts are the source texts; a translation supplies the others without touching code.
// The core names its few texts (the button captions, the seat names) in Chinese too; the window
// shows them through Caption, so a translation covers them as well. The reveal key sequences are
// not texts to read and stay in DisplayTexts.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "seats/SeatPlayer.h"

namespace landlord {

class WindowTexts {
  Q_DECLARE_TR_FUNCTIONS(WindowTexts)

 public:
  // The program.
  static QString Caption();  // the title, also the launcher's name
  static QString Status();   // the status bar's second panel and the about window
  static QString Credit();
  static QString CreditLine();  // the status bar's last panel
  static QString AboutCredit();
  static QStringList AboutLines();

  // The table.
  static QString SeatName(int seat);       // 1..3, once the game has begun
  static QString StartingPlate(int seat);  // 1..3, the name plates before the first activation
  // A caption the round driver gives a button ("出牌", "Pass", "当地主", "不当"), as shown.
  static QString ButtonCaption(const std::string& caption);

  // The menus.
  static QString GameMenu();
  static QString NewGame();
  static QString ShowScores();
  static QString SettingsMenu();
  static QString ShowTitle();
  static QString ComputerLevelMenu();
  static QString ComputerLevelName(PlayerKind kind);
  // The language menu. The languages are named in their own words, alike in every language.
  static QString LanguageMenu();
  static QString SystemLanguage();
  static QString ChineseLanguage();
  static QString EnglishLanguage();
  static QString LanguageHint();
  static QString LanguageChanged();
  static QString LanguageNotStored();
  static QString Exit();
  static QString AboutMenu();
  static QString Help();
  // The help window: its title, how to play, and each pattern's name and rule (0 single .. 12 rocket).
  static QString HelpTitle();
  static QString HelpHowToPlay();
  static QString HelpPatternsHeading();
  static QString HelpPatternName(int pattern);
  static QString HelpPatternRule(int pattern);
  static QString HelpClose();
  static QString About();

  // The score table.
  static QString ScoreTitle();
  static QString ContinuePlaying();
  static QString StopPlaying();
  static QString RoundHeading(int round);
  static QString LandlordHeading();
  static QString BombHeading();

  // Deal numbers, the round's log and the game taken up again.
  static QString ChooseDeal();  // the menu items
  static QString RoundLog();
  static QString ReplayRound();
  static QString DealPanel(const QString& number);  // the status bar's third panel
  static QString ChooseDealTitle();
  static QString ChooseDealPrompt(const QString& largest);
  static QString Cancel();
  static QString RoundLogTitle();
  static QString ResumeQuestion();
  static QString ResumeScoresQuestion();  // the round could not be rebuilt, the score table could
  static QString StateSetAside(const QString& path);
  static QString StateNotSaved();

  // The about window.
  static QString AboutTitle();
  static QString Ok();
  static QString HomePageLabel();
  static QString EmailLabel();
  static QString HomePageHint();
  static QString EmailHint();

  // The play aids of the settings menu.
  static QString AidName(int aid);  // PlayAids::Aid as a number
  // A value's name in the card counter: 3 .. 10, J, Q, K, A, 2 and the two jokers (value 1..15).
  static QString CounterValue(int value);
  static QString ConfirmNewGameSetting();
  static QString ConfirmNewGameQuestion();
  static QString DoNotAskAgain();
  static QString NewGameYes();
  static QString NewGameNo();
  static QString Multiple(int multiple);
  static QString RoundResult(bool won, int points, int multiple);
  static QString StatisticsMenu();
  static QString StatisticsTitle();
  static QString StatisticsLabel(int row);  // rounds, landlord wins, farmer wins, total
  static QString StatisticsReset();
  static QString PaceMenu();
  static QString PaceName(int pace);  // PlayAids::Pace as a number
  static QString ZoomMenu();
  static QString ZoomName(int percent);
  static QString HintCaption();
  static QString CardCount(int count);
  static QString NothingBeats();
  static QString NotAPattern();
  static QString DoesNotBeat();
  static QString Playable();
  static QString ToBeat();  // the readable table's tag on the play to beat
};

}  // namespace landlord
