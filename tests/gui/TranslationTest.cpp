// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each language: the English translation complete and loaded from the program's
// resources, Qt's own texts following, and every text of the main window, the score table and the
// about window inside its widget, in Chinese and in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <functional>

#include "desktop/Language.h"
#include "desktop/TrayMinimizer.h"
#include "game/RoundDriver.h"
#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "window/AboutDialog.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/ScoreDialog.h"
#include "window/ScoreGrid.h"
#include "window/ScoreTableModel.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

bool HasHan(const QString& text) {
  static const QRegularExpression han(QStringLiteral("\\p{Han}"));
  return text.contains(han);
}

// Every text of the table, by name. The language menu's title names both languages on purpose, and
// the languages are named in their own words.
const std::vector<std::pair<const char*, std::function<QString()>>>& AllTexts() {
  using W = WindowTexts;
  static const std::vector<std::pair<const char*, std::function<QString()>>> texts = {
      {"Caption", W::Caption},
      {"Status", W::Status},
      {"Credit", W::Credit},
      {"CreditLine", W::CreditLine},
      {"AboutCredit", W::AboutCredit},
      {"AboutLines", [] { return W::AboutLines().join(u'\n'); }},
      {"SeatName 1", [] { return W::SeatName(1); }},
      {"SeatName 2", [] { return W::SeatName(2); }},
      {"SeatName 3", [] { return W::SeatName(3); }},
      {"StartingPlate 1", [] { return W::StartingPlate(1); }},
      {"StartingPlate 2", [] { return W::StartingPlate(2); }},
      {"Play", [] { return W::ButtonCaption(kPlayCaption); }},
      {"Pass", [] { return W::ButtonCaption(kPassCaption); }},
      {"Take", [] { return W::ButtonCaption(kTakeCaption); }},
      {"Decline", [] { return W::ButtonCaption(kDeclineCaption); }},
      {"GameMenu", W::GameMenu},
      {"NewGame", W::NewGame},
      {"ShowScores", W::ShowScores},
      {"SettingsMenu", W::SettingsMenu},
      {"ShowTitle", W::ShowTitle},
      {"SystemLanguage", W::SystemLanguage},
      {"LanguageHint", W::LanguageHint},
      {"LanguageChanged", W::LanguageChanged},
      {"LanguageNotStored", W::LanguageNotStored},
      {"Exit", W::Exit},
      {"AboutMenu", W::AboutMenu},
      {"Help", W::Help},
      {"About", W::About},
      {"ScoreTitle", W::ScoreTitle},
      {"ContinuePlaying", W::ContinuePlaying},
      {"StopPlaying", W::StopPlaying},
      {"RoundHeading", [] { return W::RoundHeading(12); }},
      {"LandlordHeading", W::LandlordHeading},
      {"BombHeading", W::BombHeading},
      {"AboutTitle", W::AboutTitle},
      {"Ok", W::Ok},
      {"HomePageLabel", W::HomePageLabel},
      {"EmailLabel", W::EmailLabel},
      {"HomePageHint", W::HomePageHint},
      {"EmailHint", W::EmailHint},
  };
  return texts;
}

QStringList TrayMenuTexts() {
  QWidget window;
  TrayMinimizer tray(&window, QIcon(), QStringLiteral("title"));
  QStringList texts;
  for (const QAction* action : tray.PopupMenu()->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

TEST(Translation, EnglishCoversEveryTextAndKeepsTheirArguments) {
  std::vector<QString> chinese;
  for (const auto& [name, text] : AllTexts())
    chinese.push_back(text());
  const QStringList chineseTray = TrayMenuTexts();
  ASSERT_TRUE(InstallTranslations(Language::English));
  for (std::size_t i = 0; i < AllTexts().size(); ++i) {
    const auto& [name, text] = AllTexts()[i];
    const QString english = text();
    EXPECT_FALSE(english.trimmed().isEmpty()) << name;
    EXPECT_FALSE(HasHan(english)) << name << ": " << english.toStdString();
    EXPECT_FALSE(english.contains(u'%')) << name << ": an argument left unfilled";
    // The digits a text was given (the year, the round) survive the translation.
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto match = digits.globalMatch(chinese[i]); match.hasNext();) {
      const QString number = match.next().captured();
      if (number != u"3") {
        EXPECT_TRUE(english.contains(number)) << name << " lost " << number.toStdString();
      }
    }
  }
  EXPECT_TRUE(WindowTexts::LanguageMenu().startsWith(QStringLiteral("Language")));
  EXPECT_TRUE(HasHan(WindowTexts::LanguageMenu())) << "the way back to Chinese is named in Chinese too";
  EXPECT_EQ(WindowTexts::ChineseLanguage(), QStringLiteral("中文"));
  const QStringList tray = TrayMenuTexts();
  ASSERT_EQ(tray.size(), chineseTray.size());
  for (const QString& text : tray)
    EXPECT_FALSE(HasHan(text)) << text.toStdString();
}

TEST(Translation, QtsOwnTextsFollowTheLanguage) {
  const auto qtText = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  ASSERT_EQ(qtText(), QStringLiteral("Cancel"));
  ASSERT_TRUE(InstallTranslations(Language::Chinese));
  EXPECT_TRUE(HasHan(qtText())) << "qtbase_zh_CN.qm from Qt's translations folder";
  EXPECT_EQ(WindowTexts::NewGame(), QStringLiteral("开始新游戏    "))
      << "the program's texts stay the source";
}

// What a widget needs to show its text: a picture button its caption with the margins, a label its
// text inside its frame and margins, a push button its caption, a tool button (the name plates, no
// frame of their own) its caption and a few pixels each side.
constexpr int kToolButtonMargin = 3;

int NeededWidth(const QWidget& widget) {
  if (const auto* tool = qobject_cast<const QToolButton*>(&widget))
    return tool->fontMetrics().horizontalAdvance(tool->text()) + 2 * kToolButtonMargin;
  if (const auto* jet = qobject_cast<const PictureButton*>(&widget))
    return jet->fontMetrics().horizontalAdvance(jet->text()) + 2 * PictureButton::kCaptionMargin;
  if (const auto* push = qobject_cast<const QPushButton*>(&widget))
    return push->fontMetrics().horizontalAdvance(push->text());
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return label->pixmap().isNull()
               ? label->fontMetrics().horizontalAdvance(label->text()) + label->contentsMargins().left() +
                     label->contentsMargins().right() + 2 * label->frameWidth()
               : 0;
  return widget.sizeHint().width();
}

QString TextOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  return {};
}

// Every text-bearing child inside its own rectangle and its window; with Apart, none on top of
// another (the main window's play button stands where the bidding pair does, never at once).
void ExpectTextsFit(const QWidget& window, bool apart = true) {
  std::vector<const QWidget*> shown;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const bool texty = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
    if (!texty || TextOf(*widget).isEmpty() || qobject_cast<const QHeaderView*>(widget->parentWidget()))
      continue;
    const std::string what = TextOf(*widget).toStdString() + " in " + window.metaObject()->className();
    EXPECT_LE(NeededWidth(*widget), widget->width()) << what;
    const QRect inWindow(widget->mapTo(&window, QPoint()), widget->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << what << " reaches out of the window";
    if (apart && widget->parentWidget() == &window) shown.push_back(widget);
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << TextOf(*shown[i]).toStdString() << " overlaps " << TextOf(*shown[j]).toStdString();
}

class TranslatedWindows : public ::testing::TestWithParam<Language> {
 protected:
  // The windows take the program's texts from the display texts, decoded once in the language.
  void SetUp() override {
    ASSERT_TRUE(InstallTranslations(GetParam()));
    DecodeDisplayTexts();
  }
};

TEST_P(TranslatedWindows, MainWindowTextsFitTheirWidgets) {
  MainWindow form;
  form.ActivateOnShow = false;
  ExpectTextsFit(*form.centralWidget(), false);
  for (int seat = 1; seat <= 3; ++seat) {  // the names shown once the game has begun
    form.namePlates[seat]->setText(WindowTexts::SeatName(seat));
    EXPECT_LE(NeededWidth(*form.namePlates[seat]), form.namePlates[seat]->width()) << seat;
  }
  form.playButton->setText(WindowTexts::ButtonCaption(kPassCaption));
  EXPECT_LE(NeededWidth(*form.playButton), form.playButton->width()) << "Pass";
  // The bidding pair side by side, the play button between their outer edges.
  EXPECT_LT(form.takeButton->geometry().right(), form.declineButton->geometry().left());
  EXPECT_GE(form.playButton->x(), form.takeButton->x());
  EXPECT_LE(form.playButton->geometry().right(), form.declineButton->geometry().right());
}

TEST_P(TranslatedWindows, ScoreTableTextsFitTheirWidgets) {
  ScoreDialog form(ButtonUpPicture(), ButtonDownPicture());
  ScoreBook book;
  SeatNameList names;
  for (int seat = 1; seat <= 3; ++seat)
    names[seat] = WindowTexts::SeatName(seat).toStdString();
  for (int round = 0; round < 99; ++round) {  // the round column holds two-digit rounds
    RoundOutcome outcome;
    outcome.Winner = outcome.LandSeat = 1 + round % 3;
    outcome.Multiple = 1;
    outcome.LandlordName = names[outcome.LandSeat];
    book.Record(outcome, names);
  }
  form.ShowTable(book);
  QCoreApplication::processEvents();
  ExpectTextsFit(form);
  const QHeaderView* columns = form.scoreGrid->horizontalHeader();
  for (int column = 0; column < form.Model->columnCount(); ++column) {
    const QString heading = form.Model->headerData(column, Qt::Horizontal).toString();
    EXPECT_LE(columns->fontMetrics().horizontalAdvance(heading), columns->sectionSize(column))
        << heading.toStdString();
  }
  const QHeaderView* rows = form.scoreGrid->verticalHeader();
  const QString lastRound = form.Model->headerData(form.Model->rowCount() - 1, Qt::Vertical).toString();
  EXPECT_LE(rows->fontMetrics().horizontalAdvance(lastRound), rows->width()) << lastRound.toStdString();
  form.ContinuePlaying();
}

TEST_P(TranslatedWindows, AboutWindowTextsFitAndItsTextBoxNeedsNoScrolling) {
  AboutDialog form(QPixmap(118, 48));
  form.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(form.textBox->document()->blockCount(), kAboutLineCount);
  ExpectTextsFit(form);
  EXPECT_EQ(form.textBox->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(form.textBox->verticalScrollBar()->maximum(), 0);
  EXPECT_LE(form.okButton->sizeHint().width(), form.okButton->width() + 20) << "the OK button's caption";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& language) {
                           return std::string(language.param == Language::Chinese ? "Chinese" : "English");
                         });

}  // namespace
}  // namespace landlord
