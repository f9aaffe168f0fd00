// SPDX-License-Identifier: GPL-3.0-or-later
// New game during a round asks first (by default): no keeps the round, yes starts afresh, and
// 不再询问 switches the question off for good; at the score table and before a game nothing is asked.
#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>

#include "WindowGameFixture.h"

namespace landlord {
namespace {

class NewGameConfirmTest : public WindowGameTest, public ::testing::WithParamInterface<bool> {
 protected:
  NewGameConfirmTest() { Window.newGameConfirm->SetAsking(true, false); }
  ~NewGameConfirmTest() override { Window.newGameConfirm->SetAsking(true); }
};

TEST(NewGameConfirmDefault, AsksUnlessSwitchedOff) {
  MainWindow window;
  EXPECT_TRUE(window.newGameConfirm->Asking());
  EXPECT_TRUE(window.newGameConfirm->askAction->isChecked());
}

// Param: the answer is yes (with 不再询问 ticked), or no.
TEST_P(NewGameConfirmTest, TheAnswerDecides) {
  const bool yes = GetParam();
  Seed(kNotAskedSeed);
  bool asked = false;
  bool gameWent = true;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    if (Seen(ScreenMoment::HumanTurn) == 1) {
      Later([&] {
        Window.newGameAction->trigger();
        QMessageBox* box = Window.newGameConfirm->Question();
        asked = box != nullptr && box->isVisible();
        if (box == nullptr) return;
        gameWent = Driver().Round().RoundOver;
        box->checkBox()->setChecked(true);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        if (!yes) LeadLowestOrPass();
      });
    } else {
      Later([&] { Window.Exit(); });
    }
  };
  PlayGame();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(gameWent) << "the round goes on while the question is open";
  EXPECT_EQ(Seen(ScreenMoment::Dealt), yes ? 2 : 1);
  EXPECT_EQ(Window.newGameConfirm->Asking(), !yes) << "不再询问 counts with a yes only";
  MainWindow again;
  EXPECT_EQ(again.newGameConfirm->Asking(), !yes) << "remembered";
}

INSTANTIATE_TEST_SUITE_P(YesOrNo, NewGameConfirmTest, ::testing::Bool());

TEST_F(WindowGameTest, NothingIsAskedAtTheScoreTable) {
  Window.newGameConfirm->SetAsking(true, false);
  Seed(kNotAskedSeed);
  bool asked = true;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable && Seen(ScreenMoment::ScoreTable) == 1)
      Later([&] {
        Window.newGameAction->trigger();
        asked = Window.newGameConfirm->Question() != nullptr;
        Window.Exit();
      });
  };
  PlayGame();
  EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace landlord
