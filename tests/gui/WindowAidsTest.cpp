// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids of the settings menu: off they change nothing; the hint selects the plays the core
// offers, round and round, and a whole round can be played from it; the counts follow the hands; the
// feedback names the selection; the settings are remembered.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <numeric>

#include "WindowGameFixture.h"
#include "seats/PlayHints.h"
#include "seats/SeatView.h"
#include "window/PlayAids.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

using Aid = PlayAids::Aid;

// The tests share one pattern. They switch an aid on, seed the deal, assign Script and call
// PlayGame; the script is told each moment and records what it sees, and clicks and key presses go
// through Later instead of being made inside the script. The expectations follow once PlayGame has
// returned, so the recording variables must be locals of the test that outlive the game.
class WindowAidsTest : public WindowGameTest {
 protected:
  // The settings outlive a window, as SettingsAreRemembered shows. Without this reset an aid
  // switched on in one test would still be on in the next one's window. The body runs before the
  // base class is torn down, so Window is still there.
  ~WindowAidsTest() override {
    for (int aid = 0; aid < PlayAids::kAidCount; ++aid)
      Aids().SetOn(static_cast<Aid>(aid), false);
    Aids().SetPace(PlayAids::Pace::Normal);
  }
  PlayAids& Aids() { return *Window.playAids; }
  QString Status() const { return Window.statusPanels[3]->text(); }
  // QWidget::focusWidget() gives the child that last took the focus within the window, even when
  // the window is not active. With no such child the key goes to the window itself.
  void PressKey(Qt::Key key) { QTest::keyClick(Window.focusWidget() ? Window.focusWidget() : &Window, key); }
  // The human leads the first trick.
  void TakeTheRole() {
    // The button's visibility tells whether the human is being asked. If it is hidden nothing is
    // queued, so one script can serve both the asked and the not-asked deals.
    if (Driver().TakeButton().Visible) Later([this] { Click(Window.takeButton); });
  }
  void PlayWithTheCounter(std::uint32_t seed);
};

TEST_F(WindowAidsTest, OffTheyChangeNothing) {
  Seed(kAskedSeed);
  // The results start at the values the test must not end with. If the human's turn never came,
  // hintShown would still be true and selectedByKey still -1, and the test would fail instead of
  // passing unseen.
  bool hintShown = true;
  bool countsShown = true;
  int selectedByKey = -1;
  QString status;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) TakeTheRole();
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      hintShown = Aids().hintButton->isVisible();
      countsShown = Aids().countLabels[3]->isVisible() || Aids().counterStrip->isVisible() ||
                    Aids().keptStrip->isVisible();
      // With the hint off, H must select nothing: the count of selected cards is 0 and the status
      // panel still shows the credit line.
      PressKey(Qt::Key_H);
      selectedByKey = Human().SelCount();
      status = Status();
      Window.Exit();
    });
  };
  PlayGame();
  EXPECT_FALSE(hintShown);
  EXPECT_FALSE(countsShown);
  EXPECT_EQ(selectedByKey, 0);
  EXPECT_EQ(status, WindowTexts::CreditLine());
  for (QAction* action : Aids().aidActions)
    EXPECT_FALSE(action->isChecked());
}

// Leading, the button and the key H step through the lead and its split, and start again.
TEST_F(WindowAidsTest, HintStepsThroughTheOffersAndStartsAgain) {
  Aids().SetOn(Aid::Hint, true);
  Seed(kAskedSeed);
  std::vector<CardTally> offers;
  std::vector<CardTally> selected;
  std::vector<bool> playable;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) TakeTheRole();
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      PlayHints hints;
      // The test asks the core for the offers itself, from the human's view at seat 3, and
      // compares the window's selections with them.
      offers = hints.Offers(Driver().ViewOf(3));
      // One step more than there are offers, to see the list start again. With two offers the
      // steps 0, 1 and 2 must select offers 0, 1 and 0.
      for (std::size_t i = 0; i <= offers.size(); ++i) {
        // Even steps click the button and odd ones press H, so the two must share one position in
        // the list; separate positions would select an offer twice in a row.
        if (i % 2 == 0) {
          Click(Aids().hintButton);
        } else {
          PressKey(Qt::Key_H);
        }
        selected.push_back(Human().SelArray());
        playable.push_back(Window.playButton->isEnabled());
      }
      Window.Exit();
    });
  };
  PlayGame();
  // Stops here when there are no offers, since the loop below takes the index modulo their number.
  ASSERT_GE(offers.size(), 1u);
  ASSERT_EQ(selected.size(), offers.size() + 1);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    EXPECT_TRUE(selected[i].SameCards(offers[i % offers.size()])) << i;
    EXPECT_TRUE(playable[i]) << i;
  }
}

// The human plays a whole round by the hint alone: every hinted play is accepted, and a turn that
// nothing beats says so and passes.
TEST_F(WindowAidsTest, AWholeRoundPlaysFromTheHint) {
  Aids().SetOn(Aid::Hint, true);
  Seed(kNotAskedSeed);
  int hintedPlays = 0;
  int nothingBeats = 0;
  // Stays true once any turn has gone wrong, so a later good turn cannot hide it.
  bool refused = false;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::ScoreTable) Later([&] { Window.Exit(); });
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      Click(Aids().hintButton);
      // Nothing selected after a hint means that no play beats the table. The status must then say
      // so and the play button must carry the pass caption.
      if (Human().SelCount() == 0) {
        ++nothingBeats;
        refused = refused || Status() != WindowTexts::NothingBeats() ||
                  Window.playButton->text() != WindowTexts::ButtonCaption(kPassCaption);
      } else {
        ++hintedPlays;
        refused = refused || !Window.playButton->isEnabled();
      }
      // The same button serves both cases: it plays the hinted cards, or passes when none are
      // selected.
      Click(Window.playButton);
    });
  };
  PlayGame();
  EXPECT_FALSE(refused);
  EXPECT_GT(hintedPlays, 0);
  EXPECT_EQ(Seen(ScreenMoment::ScoreTable), 1);
  EXPECT_EQ(Driver().Scores().RecordCount(), 1);
}

TEST_F(WindowAidsTest, CountsFollowTheHands) {
  Aids().SetOn(Aid::Counts, true);
  Seed(kNotAskedSeed);
  int checks = 0;
  int wrong = 0;
  // Compares all three labels with the hands on the table. A hidden label counts as wrong just
  // like a false number, so one check can add up to three.
  auto Check = [&] {
    ++checks;
    for (int seat = 1; seat <= 3; ++seat) {
      const QLabel* label = Aids().countLabels[seat];
      if (!label->isVisible() || label->text() != WindowTexts::CardCount(Window.Table().Hand(seat).Count()))
        ++wrong;
    }
  };
  std::vector<QString> atDeal;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Dealt)
      atDeal = {Aids().countLabels[1]->text(), Aids().countLabels[3]->text()};
    // The labels are compared only when a turn starts and at the score table, not during the deal
    // or while a play is under way.
    if (moment == ScreenMoment::TurnStarting || moment == ScreenMoment::ScoreTable) Check();
    if (moment == ScreenMoment::ScoreTable) Later([&] { Window.Exit(); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
  };
  PlayGame();
  // 54 cards less the 3 kept ones, shared by three seats, make 17 each.
  EXPECT_EQ(atDeal, (std::vector<QString>{WindowTexts::CardCount(17), WindowTexts::CardCount(17)}));
  EXPECT_GT(checks, 3);
  EXPECT_EQ(wrong, 0);
}

// Every value's unseen count is the deck's less the own hand, the plays so far and, once the landlord
// has taken them, the kept cards it has not played yet; before that the kept cards are not seen.
void WindowAidsTest::PlayWithTheCounter(std::uint32_t seed) {
  // Shared by the landlord's and the farmer's test; the seed decides the role. At the start of
  // every turn the expected counts are worked out afresh from the human's view, and each value
  // that differs, or a hidden strip, adds to wrong.
  Aids().SetOn(Aid::Counter, true);
  Seed(seed);
  int atDeal = -1;
  int checks = 0;
  int wrong = 0;
  bool hiddenWhenOff = false;
  Script = [&](ScreenMoment moment, int) {
    const std::array<int, 16> counts = Aids().UnseenCounts();
    if (moment == ScreenMoment::Dealt) atDeal = std::accumulate(counts.begin(), counts.end(), 0);
    if (moment == ScreenMoment::Bid) TakeTheRole();
    if (moment == ScreenMoment::TurnStarting) {
      ++checks;
      const SeatView view = Driver().ViewOf(3);
      // KnownOf gives the part of the landlord's hand that the view knows of, which is why it is
      // taken off along with the own hand.
      const CardTally kept = view.KnownOf(view.Landlord);
      // The values run from 1 to 15; index 0 of the 16 counts is not looked at. Example: of a
      // value's four cards two are in the hand, one has been played and one is a kept card the
      // landlord still holds, so 4 - 2 - 1 - 1 = 0 are unseen.
      for (int value = 1; value <= 15; ++value) {
        int expected = FullDeck().CountOf(value) - view.Hand.CountOf(value) - kept.CountOf(value);
        for (int seat = 1; seat <= 3; ++seat)
          expected -= view.Played[seat].CountOf(value);
        if (counts[value] != expected) ++wrong;
      }
      if (!Aids().counterStrip->isVisible()) ++wrong;
    }
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) Later([&] {
      // Switched off in the middle of the game, the strip must vanish at once, without waiting for
      // the next deal.
      Aids().SetOn(Aid::Counter, false);
      hiddenWhenOff = !Aids().counterStrip->isVisible();
      Window.Exit();
    });
  };
  PlayGame();
  // At the deal the human sees only the own 17 cards, so 37 are unseen, the 3 kept cards among
  // them.
  EXPECT_EQ(atDeal, 54 - 17);
  EXPECT_GT(checks, 3);
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(hiddenWhenOff);
}

TEST_F(WindowAidsTest, TheCounterCountsTheUnseenCardsOfTheLandlord) {
  PlayWithTheCounter(kAskedSeed);
}

TEST_F(WindowAidsTest, TheCounterCountsTheUnseenCardsOfAFarmer) {
  PlayWithTheCounter(kNotAskedSeed);
}

// From the landlord's taking them to the round's end the kept cards stand at the top, at half size.
TEST_F(WindowAidsTest, TheKeptCardsStayShownUntilTheRoundEnds) {
  Aids().SetOn(Aid::Kept, true);
  Seed(kNotAskedSeed);
  std::vector<bool> shownAtBid;
  QStringList atFirstTurn;
  QStringList keptValues;
  int turnsShown = 0;
  int turns = 0;
  bool shownAtEnd = true;
  Script = [&](ScreenMoment moment, int) {
    // Read at every Bid moment; the strip may not be visible at a single one, as it would give the
    // kept cards away.
    if (moment == ScreenMoment::Bid) shownAtBid.push_back(Aids().keptStrip->isVisible());
    if (moment == ScreenMoment::LandlordChosen) {
      // The names are noted when the landlord is chosen, while the three kept cards can still be
      // read from the table's own places. The strip is compared with them later.
      for (int i = 1; i <= 3; ++i)
        keptValues << QString::fromStdString(Window.Table().Kept(i).GetCard(1)->PictureName());
    }
    if (moment == ScreenMoment::TurnStarting) {
      ++turns;
      // The size comes to 111 by 48. A strip that is visible but of another size does not count as
      // shown, and the test then fails on turnsShown.
      if (Aids().keptStrip->isVisible() && Aids().keptStrip->size() == QSize(3 * 35 + 6, 48)) ++turnsShown;
      // Filled once, at the first turn; the later turns find the list filled and leave it alone.
      if (atFirstTurn.isEmpty()) atFirstTurn = Aids().KeptNames();
    }
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) Later([&] {
      shownAtEnd = Aids().keptStrip->isVisible();
      Window.Exit();
    });
  };
  PlayGame();
  EXPECT_EQ(std::count(shownAtBid.begin(), shownAtBid.end(), true), 0);
  EXPECT_EQ(atFirstTurn, keptValues);
  EXPECT_EQ(atFirstTurn.size(), 3);
  EXPECT_GT(turns, 3);
  EXPECT_EQ(turnsShown, turns);
  EXPECT_FALSE(shownAtEnd);
}

TEST_F(WindowAidsTest, FeedbackNamesTheSelection) {
  Aids().SetOn(Aid::Feedback, true);
  Seed(kAskedSeed);
  // Collects four states in order: nothing selected, one card, two cards of different values,
  // nothing again. They must read as the credit line, playable, not a pattern and the credit line.
  std::vector<QString> said;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) TakeTheRole();
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      said.push_back(Status());
      ClickCard(1);
      said.push_back(Status());
      // The first card and the last one: two values (the hand holds no rocket on this deal).
      ClickCard(Human().Count());
      said.push_back(Status());
      // A second click on a selected card puts it back, so these two clicks clear the selection.
      ClickCard(1);
      ClickCard(Human().Count());
      said.push_back(Status());
      Window.Exit();
    });
  };
  PlayGame();
  EXPECT_EQ(said, (std::vector<QString>{WindowTexts::CreditLine(), WindowTexts::Playable(),
                                        WindowTexts::NotAPattern(), WindowTexts::CreditLine()}));
}

// A table's play the selection cannot beat: a single below the table's single, or any other pattern.
TEST_F(WindowAidsTest, FeedbackSaysWhenTheSelectionDoesNotBeat) {
  Aids().SetOn(Aid::Feedback, true);
  Seed(kNotAskedSeed);
  QString said;
  bool lower = false;
  Script = [&](ScreenMoment moment, int) {
    if (moment != ScreenMoment::HumanTurn) return;
    Later([&] {
      // An empty table play means the human leads and any single would do, so such a turn is left
      // without a verdict and the assertion on lower fails.
      CardTally table;
      table.Assign(Driver().Round().TablePlay);
      // Only a lowest card that is alone in its value is tried, which keeps the selection a plain
      // single.
      if (table.Total() > 0 && Human().CardArray().CountOf(Human().GetCard(1)->Value()) == 1) {
        // The single fails against a play of more than one card, or against a single of the same
        // or a higher value. Example: a key value of 9 on the table against a lowest card of 4
        // gives 9 >= 4, so it cannot beat; an equal value does not beat either.
        lower = table.Total() > 1 || table.KeyValue() >= Human().GetCard(1)->Value();
        ClickCard(1);
        said = Status();
      }
      Window.Exit();
    });
  };
  PlayGame();
  // Without this check a changed deal would show up only as an empty text in the next comparison,
  // which says nothing about the cause.
  ASSERT_TRUE(lower) << "the deal's first following turn has a lowest card that cannot beat";
  EXPECT_EQ(said, WindowTexts::DoesNotBeat());
}

// Y takes the role; the arrows move the mark, Space turns the card under it, Enter plays.
TEST_F(WindowAidsTest, KeyboardPicksAndPlaysCards) {
  Aids().SetOn(Aid::Keyboard, true);
  Seed(kAskedSeed);
  std::vector<int> cursorSlots;
  std::vector<bool> popped;
  bool markShown = false;
  int cardsAfterPlay = 0;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { PressKey(Qt::Key_Y); });
    // The landlord holds 17 + 3 = 20 cards, so 19 at the start of a turn shows that exactly one
    // card was played. The value also keeps a later human turn from running the key sequence
    // again.
    if (moment == ScreenMoment::TurnStarting && Human().Count() == 19) cardsAfterPlay = 19;
    // Relies on the line above having run first: the turn that finds the 19 cards is also the one
    // that ends the game.
    if (moment == ScreenMoment::TurnStarting && cardsAfterPlay == 19) Later([&] { Window.Exit(); });
    if (moment != ScreenMoment::HumanTurn || cardsAfterPlay > 0) return;
    Later([&] {
      // The mark starts at slot 1 and stops at the left end. Right, right, left, left, left lead
      // to 2, 3, 2, 1 and again 1.
      for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}) {
        PressKey(key);
        cursorSlots.push_back(Aids().CursorSlot());
      }
      markShown = Aids().cursorMark->isVisible();
      // Three presses of Space in all: up, down and up again. The third leaves card 1 selected,
      // which Enter needs in order to play it.
      PressKey(Qt::Key_Space);
      popped.push_back(Human().Popped(1));
      PressKey(Qt::Key_Space);
      popped.push_back(Human().Popped(1));
      PressKey(Qt::Key_Space);
      PressKey(Qt::Key_Return);
    });
  };
  PlayGame();
  EXPECT_TRUE(Human().isLandlord) << "Y took the role";
  EXPECT_EQ(cursorSlots, (std::vector<int>{2, 3, 2, 1, 1}));
  EXPECT_TRUE(markShown);
  EXPECT_EQ(popped, (std::vector<bool>{true, false}));
  EXPECT_EQ(cardsAfterPlay, 19) << "Enter played the selected card";
  EXPECT_FALSE(Aids().cursorMark->isVisible());
}

// N declines; a round played by H and Enter alone; Enter in the score table deals again, Esc stops.
class KeyboardScoreTableTest : public WindowAidsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeyboardScoreTableTest, EnterContinuesAndEscStops) {
  // True presses Enter in the score table and expects a second deal; false presses Esc and expects
  // the game to end there.
  const bool continuing = GetParam();
  Aids().SetOn(Aid::Keyboard, true);
  Aids().SetOn(Aid::Hint, true);
  Seed(kAskedSeed);
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { PressKey(Qt::Key_N); });
    if (moment == ScreenMoment::HumanTurn)
      Later([&] {
        PressKey(Qt::Key_H);
        PressKey(Qt::Key_Return);
      });
    if (moment == ScreenMoment::ScoreTable)
      Later([&] {
        // The score table is a window of its own, so PressKey, which aims at the main window,
        // would not reach it.
        QTest::keyClick(ScoreWindow.focusWidget() ? ScoreWindow.focusWidget() : &ScoreWindow,
                        continuing ? Qt::Key_Return : Qt::Key_Escape);
      });
    // Only the continuing run gets a second deal, and it has to be ended here. In the other run
    // Esc has already stopped the game.
    if (moment == ScreenMoment::Dealt && Seen(ScreenMoment::Dealt) == 2) Later([&] { Window.Exit(); });
  };
  PlayGame();
  EXPECT_FALSE(Human().isLandlord) << "N declined";
  EXPECT_EQ(Seen(ScreenMoment::ScoreTable), 1);
  EXPECT_EQ(Seen(ScreenMoment::Dealt), continuing ? 2 : 1);
  EXPECT_FALSE(ScoreWindow.isVisible());
}

INSTANTIATE_TEST_SUITE_P(ContinueOrStop, KeyboardScoreTableTest, ::testing::Bool());

TEST_F(WindowAidsTest, TheTurnMarkStandsAtTheSeatToMove) {
  Aids().SetOn(Aid::TurnMark, true);
  Seed(kNotAskedSeed);
  // Indexed by seat, with entry 0 unused. A null point means the seat has not had a turn yet.
  std::array<QPoint, 4> placeBySeat{};
  int misplaced = 0;
  bool shownAtScoreTable = true;
  Script = [&](ScreenMoment moment, int seat) {
    if (moment == ScreenMoment::TurnStarting) {
      const QPoint place = Aids().turnMark->pos();
      // The first turn of a seat sets its place, and each later turn must find the mark there
      // again. A hidden mark counts as misplaced too.
      if (!Aids().turnMark->isVisible() || (placeBySeat[seat] != QPoint() && placeBySeat[seat] != place))
        ++misplaced;
      placeBySeat[seat] = place;
    }
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) {
      shownAtScoreTable = Aids().turnMark->isVisible();
      Later([&] { Window.Exit(); });
    }
  };
  PlayGame();
  EXPECT_EQ(misplaced, 0);
  // Each seat's place is its own, beside its name plate.
  for (int seat = 1; seat <= 3; ++seat) {
    // Fails if the seat never had a turn, or if the mark stood in the window's corner.
    EXPECT_NE(placeBySeat[seat], QPoint()) << seat;
    // The distance is the sum of both offsets: 25 across and 14 down make 39 and pass, 25 and 15
    // make 40 and do not.
    EXPECT_LT((placeBySeat[seat] - Window.namePlates[seat]->pos()).manhattanLength(), 40) << seat;
  }
  EXPECT_FALSE(shownAtScoreTable);
}

// The slow pace pauses about a second after a computer play; the normal pace never pauses there.
class PaceTest : public WindowAidsTest, public ::testing::WithParamInterface<PlayAids::Pace> {};

TEST_P(PaceTest, OnlyTheSlowPacePausesAfterAComputerPlay) {
  Aids().SetPace(GetParam());
  // The pace also governs the slide's step interval, so the interval is set to zero after the
  // pace; it keeps the slides from taking time and leaves the pause alone to be measured.
  Window.Stage().SetStepInterval(std::chrono::milliseconds(0));
  Seed(kNotAskedSeed);
  // -1 stands for no pause seen, and is the value the normal pace must end with.
  int pauseAfterPlay = -1;
  Script = [&](ScreenMoment moment, int) {
    // Pauses before the landlord is chosen belong to the bidding and the deal and do not count. Of
    // the later ones only the first is read.
    if (moment == ScreenMoment::Pause && Seen(ScreenMoment::LandlordChosen) > 0 && pauseAfterPlay < 0)
      Later([&] {
        pauseAfterPlay = Window.Screen().PauseUnderWay();
        Window.Exit();
      });
    // Ends the run at the human's turn. At the normal pace this is the only way out, as no pause
    // comes to call Exit.
    if (moment == ScreenMoment::HumanTurn) Later([&] { Window.Exit(); });
  };
  PlayGame();
  // Two turns must have started, a computer's and then the human's; otherwise the missing pause
  // would prove nothing.
  if (GetParam() == PlayAids::Pace::Normal) {
    EXPECT_GE(Seen(ScreenMoment::TurnStarting), 2) << "a computer played before the human";
  }
  EXPECT_EQ(pauseAfterPlay, GetParam() == PlayAids::Pace::Slow ? PlayAids::kSlowPauseMs : -1);
}

INSTANTIATE_TEST_SUITE_P(NormalOrSlow, PaceTest,
                         ::testing::Values(PlayAids::Pace::Normal, PlayAids::Pace::Slow));

// The round's result stands over the turned-up hands before the score table: until a click, or for
// its time. The multiplier stands in the status bar meanwhile.
class SummaryTest : public WindowAidsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SummaryTest, TheResultStandsBeforeTheScoreTable) {
  const bool clicked = GetParam();
  Aids().SetOn(Aid::Summary, true);
  Seed(kNotAskedSeed);
  // As the other results, these start at the values that fail the test, except the two that only a
  // script that ran can set right.
  int wrongMultiples = 0;
  bool resultShown = false;
  bool tableAtOnce = true;
  bool handsFaceUp = false;
  QString result;
  bool tableAfter = false;
  bool resultAfter = true;
  Script = [&](ScreenMoment moment, int) {
    // The status panel is compared with the round's current multiplier each time a play starts, so
    // a multiplier that changes in mid-round has to be shown by the next play.
    if (moment == ScreenMoment::PlayStarted &&
        !Window.statusPanels[2]->text().endsWith(WindowTexts::Multiple(Driver().Round().Multiple)))
      ++wrongMultiples;
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment != ScreenMoment::ScoreTable) return;
    Later([&] {
      resultShown = Aids().resultPanel->isVisible();
      result = Aids().resultPanel->text();
      tableAtOnce = ScoreWindow.isVisible();
      // Seats 1 and 2 are the computer's; their hands must be turned up while the result stands
      // over them.
      handsFaceUp = !Window.Table().Hand(1).FaceDown() && !Window.Table().Hand(2).FaceDown();
      if (clicked) QTest::mouseClick(Window.tableView->viewport(), Qt::LeftButton, {}, QPoint(280, 200));
      // After a click one pass of the event loop is enough. Without one the test waits out the
      // summary's full time and 300 ms more, so that the table is read after the change and not
      // during it.
      QTimer::singleShot(clicked ? 0 : PlayAids::kSummaryMs + 300, &Window, [&] {
        tableAfter = ScoreWindow.isVisible();
        resultAfter = Aids().resultPanel->isVisible();
        Window.Exit();
      });
    });
  };
  PlayGame();
  EXPECT_EQ(wrongMultiples, 0);
  EXPECT_TRUE(resultShown);
  EXPECT_FALSE(tableAtOnce);
  EXPECT_TRUE(handsFaceUp);
  const ScoreRow& row = Driver().Scores().LastRow();
  // Points counts from 0, so entry 2 is seat 3, the human. A positive score is a won round.
  const bool won = row.Points[2] > 0;
  EXPECT_EQ(result, WindowTexts::RoundResult(won, row.Points[2], row.Outcome.Multiple));
  EXPECT_TRUE(tableAfter);
  EXPECT_FALSE(resultAfter);
}

INSTANTIATE_TEST_SUITE_P(ClickedOrWaited, SummaryTest, ::testing::Bool());

// Param: recording on or off. On, every finished round counts once, also across runs; the window
// shows the record and its button starts it afresh. Off, nothing is counted and 统计 is not offered.
class StatisticsTest : public WindowAidsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StatisticsTest, FinishedRoundsCountAcrossRuns) {
  const bool recording = GetParam();
  Aids().SetOn(Aid::Statistics, recording);
  Seed(kNotAskedSeed);
  int humanWins = 0;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    // Opening the score table from the menu after the game must not run this part again: the loop
    // is no longer running then, and a repeated count would spoil humanWins.
    if (moment != ScreenMoment::ScoreTable || !Driver().LoopRunning()) return;
    humanWins += Driver().Scores().LastRow().Points[2] > 0;
    // Example: at the first table one round is recorded and play continues; at the second there
    // are two and it stops.
    const bool again = Driver().Scores().RecordCount() < 2;
    // again is captured by value, because it is a local of the script call and is gone by the time
    // the click is made.
    Later([&, again] { Click(again ? ScoreWindow.continueButton : ScoreWindow.stopButton); });
  };
  PlayGame();
  ASSERT_EQ(Driver().Scores().RecordCount(), 2);
  // The menu's view of the table counts nothing.
  Window.ShowScores();
  // Closes the table that was opened from the menu. The record read below must still hold two
  // rounds, not three.
  Click(ScoreWindow.stopButton);
  const RoundStatistics& record = Aids().Statistics();
  EXPECT_EQ(Window.gameMenu->actions().contains(Aids().statisticsAction), recording);
  EXPECT_EQ(record.Rounds, recording ? 2 : 0);
  // A won round counts under the role the human had, so the two numbers together must equal the
  // wins the script counted.
  EXPECT_EQ(record.LandlordWins + record.FarmerWins, recording ? humanWins : 0);
  // Total takes the seat counted from 1, unlike Points above, so 3 is the human here as well.
  EXPECT_EQ(record.Total, recording ? Driver().Scores().Total(3) : 0);
  // A second window stands for the next run of the program: it gets the record only through what
  // was stored.
  MainWindow again;
  EXPECT_EQ(again.playAids->Statistics().Rounds, record.Rounds) << "remembered";
  if (!recording) return;
  again.playAids->statisticsAction->trigger();
  EXPECT_TRUE(again.playAids->statisticsDialog->isVisible());
  EXPECT_EQ(again.playAids->statisticsDialog->values[0]->text(), QStringLiteral("2"));
  again.playAids->statisticsDialog->resetButton->click();
  EXPECT_EQ(again.playAids->statisticsDialog->values[0]->text(), QStringLiteral("0"));
  // Reads the stored record directly, so the reset has to reach the settings and not just the
  // numbers on the screen.
  EXPECT_EQ(RoundStatistics::Remembered(QString::fromStdString(DisplayTexts().RegKeyPath)).Rounds, 0);
}

INSTANTIATE_TEST_SUITE_P(OnOrOff, StatisticsTest, ::testing::Bool());

TEST_F(WindowAidsTest, SettingsAreRemembered) {
  Aids().SetOn(Aid::Counts, true);
  Aids().SetOn(Aid::Feedback, true);
  // Switched on and off again, to see that the later choice replaces the stored one. Hint, which
  // the test never touches, must come back off.
  Aids().SetOn(Aid::Feedback, false);
  Aids().SetPace(PlayAids::Pace::Fast);
  // Built while the first window still exists, so each setting must be stored as it is made and
  // not when the window closes.
  MainWindow again;
  EXPECT_EQ(again.playAids->CurrentPace(), PlayAids::Pace::Fast);
  EXPECT_TRUE(again.playAids->paceActions[static_cast<int>(PlayAids::Pace::Fast)]->isChecked());
  // The fast pace halves the slide's step interval, and the new window must apply this when it is
  // built, not merely tick the menu entry.
  EXPECT_EQ(again.Stage().StepInterval(), QtCardStage::kSlideStepInterval / 2);
  EXPECT_FALSE(again.playAids->On(Aid::Hint));
  EXPECT_TRUE(again.playAids->On(Aid::Counts));
  EXPECT_FALSE(again.playAids->On(Aid::Feedback));
  EXPECT_TRUE(again.playAids->aidActions[static_cast<int>(Aid::Counts)]->isChecked());
}

}  // namespace
}  // namespace landlord
