// SPDX-License-Identifier: GPL-3.0-or-later
// The language submenu: one choice checked, a new one stored and announced for the next start, a
// choice that cannot be stored taken back.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "window/LanguageMenu.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Builds the language submenu on a real QMainWindow and checks its marks, its store callback and
// its message box. Build() must run first, since Menu is null until then; its callback logs each
// choice in Stored and answers whether storing worked. Choose() triggers an entry as a click
// would, and Checked() and Message() read back what the menu and the window then show.
const LanguageMenuChoices kChoices{QString(), QStringLiteral("zh_CN"), QStringLiteral("en")};

class LanguageMenuTest : public ::testing::Test {
 protected:
  void Build(const QString& chosen, bool storable = true) {
    QMenu* settings = Window.menuBar()->addMenu(QStringLiteral("game"))->addMenu(QStringLiteral("settings"));
    // storable is captured by value because the callback runs on a later trigger, after Build()
    // has returned.
    Menu = AddLanguageMenu(*settings, kChoices, chosen, [this, storable](const QString& choice) {
      Stored.push_back(choice);
      return storable;
    });
  }
  // Returns the data of the first checked entry. An empty string is itself a valid choice, so
  // "none" stands for no mark at all.
  QString Checked() const {
    for (const QAction* action : Menu->actions())
      if (action->isChecked()) return action->data().toString();
    return QStringLiteral("none");
  }
  void Choose(const QString& choice) {
    for (QAction* action : Menu->actions())
      if (action->data().toString() == choice) action->trigger();
  }
  QMessageBox* Message() const { return Window.findChild<QMessageBox*>(); }

  QMainWindow Window;
  QMenu* Menu = nullptr;
  std::vector<QString> Stored;
};

TEST_F(LanguageMenuTest, ListsTheThreeChoicesWithTheChosenOneChecked) {
  Build(QStringLiteral("en"));
  ASSERT_EQ(Menu->actions().size(), 3);
  EXPECT_EQ(Menu->title(), WindowTexts::LanguageMenu());
  EXPECT_EQ(Menu->actions()[1]->text(), QStringLiteral("中文"));
  EXPECT_EQ(Menu->actions()[2]->text(), QStringLiteral("English"));
  for (const QAction* action : Menu->actions()) {
    EXPECT_EQ(action->statusTip(), WindowTexts::LanguageHint());
    EXPECT_EQ(action->isChecked(), action->data().toString() == u"en");
  }
}

TEST_F(LanguageMenuTest, NewChoiceIsStoredAndAnnouncedForTheNextStart) {
  Build(QString());
  Choose(QStringLiteral("en"));
  EXPECT_EQ(Stored, std::vector<QString>{QStringLiteral("en")});
  EXPECT_EQ(Checked(), QStringLiteral("en"));
  QMessageBox* message = Message();
  ASSERT_NE(message, nullptr) << "the message belongs to the main window, not the menu";
  EXPECT_EQ(message->text(), WindowTexts::LanguageChanged());
  EXPECT_EQ(message->icon(), QMessageBox::Information);
  EXPECT_TRUE(message->isVisible());
  message->accept();
  // Lets the closing of the message box finish before the same entry is chosen a second time.
  QApplication::processEvents();
  Choose(QStringLiteral("en"));  // the choice in force again: nothing to store
  EXPECT_EQ(Stored.size(), 1U);
}

TEST_F(LanguageMenuTest, ChoiceThatCannotBeStoredIsTakenBack) {
  Build(QStringLiteral("zh_CN"), false);
  Choose(QString());
  // One call means that putting the mark back on zh_CN does not run the store callback again.
  EXPECT_EQ(Stored.size(), 1U);
  EXPECT_EQ(Checked(), QStringLiteral("zh_CN"));
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->icon(), QMessageBox::Warning);
  EXPECT_EQ(Message()->text(), WindowTexts::LanguageNotStored());
}

}  // namespace
}  // namespace landlord
