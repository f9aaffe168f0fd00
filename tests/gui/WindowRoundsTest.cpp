// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds by number through the main window: the deal number in the status bar, 选择牌局..., 重玩本局,
// 本局记录, and a game kept in the state file and taken up again by the next window.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "WindowGameFixture.h"
#include "game/CardTable.h"
#include "rules/Notation.h"
#include "window/DealDialog.h"
#include "window/RoundLogWindow.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Plays rounds through the main window and compares them as text: cards, recorded lines and the
// deal panel. A Script reacts to the screen's moments and hands its clicks to Later(), while
// PlayGame() drives the round. The resume tests add a state file in a temporary folder: one window
// plays and exits, and a second window, or the same one, is asked through OfferResume() to take
// the file up. A kept round counts as restored when its Snapshot() equals the one taken just
// before the exit.
QString Panel(MainWindow& window, int panel) {
  return window.statusPanels[panel]->text();
}

// What the person sees of the table, and what the game has recorded.
std::string Snapshot(MainWindow& window) {
  // Puts each seat's hand and shown cards, the play on the table with its owner, the record and
  // the deal panel into one string, so a single comparison covers them all.
  RoundDriver& driver = window.Driver();
  std::string text;
  for (int seat = 1; seat <= kSeatCount; ++seat)
    text += FormatCards(window.Table().Hand(seat).CardArray()) + " " +
            FormatCards(window.Table().Show(seat).CardArray()) + "\n";
  text += "table " + FormatCards(driver.Round().TablePlay) + " owner " +
          std::to_string(driver.Round().TableOwner) + "\n";
  for (const std::string& line : driver.Record().Lines(false))
    text += line + "\n";
  return text + Panel(window, 2).toStdString() + "\n";
}

// Every card's sprite stands where its model is.
bool SpritesMatchTheCards(MainWindow& window) {
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    Card& card = *window.Table().deck.Cards(slot);
    CardSprite* sprite = window.Stage().FindSprite(card);
    // The null check comes first, so a card without a sprite gives false before its position is
    // read.
    if (sprite == nullptr || sprite->pos() != QPointF(card.Left(), card.Top()) ||
        sprite->isVisible() != card.Visible())
      return false;
  }
  return true;
}

TEST_F(WindowGameTest, TheDealNumberIsShownAndChoosingItDealsTheRoundAgain) {
  Seed(kNotAskedSeed);
  std::vector<std::string> hands;
  std::vector<QString> panels;
  Script = [&](ScreenMoment moment, int) {
    // Looks at the human's first turn of each deal only; once more than two turns are recorded,
    // later human turns are passed over.
    if (moment != ScreenMoment::HumanTurn || Driver().Record().Turns() > 2) return;
    hands.push_back(FormatCards(Human().CardArray()) + " " + Driver().Record().Lines(false)[0]);
    panels.push_back(Panel(Window, 2));
    // The first entry leads to choosing the deal again, the second to the exit, so the game is
    // dealt twice.
    if (hands.size() == 2) return Later([&] { Window.Exit(); });
    Later([&] {
      // A failed ASSERT in here leaves this lambda, not the test, so the checks after PlayGame()
      // still run.
      ASSERT_TRUE(Window.chooseDealAction->isEnabled());
      Window.chooseDealAction->trigger();
      DealDialog* dialog = Window.DealWindow();
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(dialog->NumberEdit()->text(), QStringLiteral("2"));
      QPushButton* ok = dialog->Buttons()->button(QDialogButtonBox::Ok);
      // A number out of range must switch OK off. Entering 2 again has to switch it back on, since
      // click() does nothing on a disabled button.
      dialog->NumberEdit()->setText(QStringLiteral("12884901888"));
      EXPECT_FALSE(ok->isEnabled());
      dialog->NumberEdit()->setText(QStringLiteral("2"));
      ok->click();
    });
  };
  PlayGame();
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_EQ(hands[0], hands[1]);
  EXPECT_EQ(panels[0], WindowTexts::DealPanel(QStringLiteral("2")));
  EXPECT_EQ(panels[1], panels[0]);
}

// Seen during the round, the log hides the computers' hands; at the end it shows the whole round.
TEST_F(WindowGameTest, TheRoundLogShowsTheRoundSoFar) {
  Seed(kAskedSeed);
  QString during;
  QString atEnd;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) {
      Later([&] {
        // An empty text marks the first human turn, so the log is opened once and then stays open.
        if (during.isEmpty()) {
          Window.roundLogAction->trigger();
          during = Window.LogWindow()->Text();
        }
        LeadLowestOrPass();
      });
    }
    if (moment == ScreenMoment::ScoreTable) {
      Later([&] {
        // The log is read without being opened again, so it must have followed the round by
        // itself.
        atEnd = Window.LogWindow()->Text();
        Click(ScoreWindow.stopButton);
      });
    }
  };
  PlayGame();
  ASSERT_NE(Window.LogWindow(), nullptr);
  EXPECT_TRUE(Window.LogWindow()->isVisible());
  EXPECT_TRUE(Window.LogWindow()->TextView()->isReadOnly());
  EXPECT_TRUE(during.startsWith(QStringLiteral("round 1 deal ? ? "))) << during.toStdString();
  EXPECT_TRUE(during.contains(QStringLiteral("\nlandlord "))) << during.toStdString();
  // The log has to equal the record's lines joined by line breaks, with none after the last.
  QStringList expected;
  for (const std::string& line : Driver().Record().Lines(false))
    expected << QString::fromStdString(line);
  EXPECT_EQ(atEnd, expected.join(u'\n'));
  EXPECT_TRUE(expected.back().startsWith(QStringLiteral("score ")));
}

TEST_F(WindowGameTest, ReplayPlaysTheSameDealAgain) {
  Seed(kAskedSeed);
  std::vector<std::vector<std::string>> rounds;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) {
      // Copied at the score table, when the record holds the whole round and before the replay
      // starts a new one.
      rounds.push_back(Driver().Record().Lines(false));
      Later([&] { Click(ScoreWindow.stopButton); });
    }
  };
  EXPECT_FALSE(Window.replayAction->isEnabled());
  PlayGame();
  ASSERT_TRUE(Window.replayAction->isEnabled());
  Seed(kNotAskedSeed);  // the replay deals from its number, not from where the random source stands
  Window.replayAction->trigger();
  // The replay is started by its action and not by PlayGame(), so the test runs the event loop
  // itself, waiting up to 50 ms a pass, until the game ends or the watchdog fires.
  while (Driver().LoopRunning() && !WatchdogFired)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1], rounds[0]);
}

// A second window with the same state file, as the next start of the program.
class ResumeTest : public WindowGameTest {
 protected:
  // Folder is already constructed when this body runs, so StatePath() is valid here.
  ResumeTest() { Window.SetStateFile(StatePath()); }
  QString StatePath() const { return Folder.path() + QStringLiteral("/landlord/game"); }
  // A file that cannot be opened reads as empty, so a missing and an empty file look alike here;
  // tests that must tell them apart ask QFile::exists().
  QByteArray StateText() const {
    QFile file(StatePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void WriteState(const QByteArray& text) const {
    // QFile does not create folders, so the subfolder is made before the file is opened.
    QDir().mkpath(Folder.path() + QStringLiteral("/landlord"));
    QFile file(StatePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  QTemporaryDir Folder;
};

TEST_F(ResumeTest, AKeptRoundIsTakenUpAgainWhereItWas) {
  Seed(kAskedSeed);
  std::string kept;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    // Plays on until four human choices are recorded, so that the kept round has some moves to
    // replay.
    if (Driver().Record().HumanChoices().size() < 4) return Later([&] { LeadLowestOrPass(); });
    // Taken while the human is to move and before the exit is requested; this is the state the
    // next window must reach.
    kept = Snapshot(Window);
    Later([&] { Window.Exit(); });
  };
  PlayGame();
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(StateText().contains("\nbid decline\n")) << StateText().toStdString();

  MainWindow next;
  // Declared after its parent window, so it is destroyed first and the parent does not delete an
  // object on the stack.
  ScoreDialog nextScores{ButtonUpPicture(), ButtonDownPicture(), &next};
  next.ActivateOnShow = false;
  next.SetScoreWindow(&nextScores);
  next.Stage().SetStepInterval(std::chrono::milliseconds(0));
  next.Screen().SetPauseLengths(0, 0);
  next.SetStateFile(StatePath());
  next.show();
  bool turnAsked = false;
  next.Screen().Observer = [&](ScreenMoment moment, int) { turnAsked |= moment == ScreenMoment::HumanTurn; };
  next.OfferResume();
  ASSERT_NE(next.ResumeBox(), nullptr);
  EXPECT_EQ(next.ResumeBox()->text(), WindowTexts::ResumeQuestion());
  next.ResumeBox()->button(QMessageBox::Yes)->click();
  // Checked straight after the click, with no event loop in between: the replay must have reached
  // the human's turn by the time click() returns.
  EXPECT_TRUE(turnAsked);
  EXPECT_TRUE(next.Driver().Round().HumanTurn);
  EXPECT_TRUE(next.playButton->isVisible());
  EXPECT_EQ(Snapshot(next), kept);
  EXPECT_TRUE(SpritesMatchTheCards(next));
  EXPECT_FALSE(next.Screen().Replaying());
  // The observer holds a reference to turnAsked, which is destroyed before next, so it is removed
  // ahead of the exit.
  next.Screen().Observer = nullptr;
  next.Exit();
}

// Fair players from the human's second turn on: the next window replays the change at that turn.
TEST_F(ResumeTest, AChangeOfComputerPlayerDuringTheRoundIsKept) {
  Seed(kAskedSeed);
  std::string kept;
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment != ScreenMoment::HumanTurn) return;
    const std::size_t choices = Driver().Record().HumanChoices().size();
    // Switches once, in the middle of the round. The round then goes on to five choices, so
    // computer moves of both kinds are in the record.
    if (choices == 2) Window.SetComputerLevel(PlayerKind::Fair);
    if (choices < 5) return Later([&] { LeadLowestOrPass(); });
    kept = Snapshot(Window);
    Later([&] { Window.Exit(); });
  };
  PlayGame();
  // The level is put back before the next window is built, so Fair found there has to come from
  // the replayed round.
  Window.SetComputerLevel(PlayerKind::Classic);
  ASSERT_FALSE(kept.empty());
  const QByteArray text = StateText();
  // The file keeps the kind the game began with and, on a line of its own, the later change to
  // fair.
  EXPECT_TRUE(text.contains("\nkind classic\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\ncomputer ")) << text.toStdString();
  EXPECT_TRUE(text.contains(" fair\n")) << text.toStdString();

  MainWindow next;
  next.ActivateOnShow = false;
  next.Stage().SetStepInterval(std::chrono::milliseconds(0));
  next.Screen().SetPauseLengths(0, 0);
  next.SetStateFile(StatePath());
  next.show();
  next.OfferResume();
  ASSERT_NE(next.ResumeBox(), nullptr);
  next.ResumeBox()->button(QMessageBox::Yes)->click();
  EXPECT_EQ(Snapshot(next), kept);
  EXPECT_EQ(next.ComputerLevelKind(), PlayerKind::Fair);
  next.SetComputerLevel(PlayerKind::Classic);
  next.Exit();
}

TEST_F(ResumeTest, AFileThatCannotBeTakenUpIsSetAside) {
  struct Case {
    const char* Name;
    QByteArray Text;
    bool ScoresOffered;
  };
  // A readable start with one score row and no end line; the cases below add what goes wrong after
  // it.
  const QByteArray rows = "landlord-state 1\nkind classic\nrow 1 1 1 0 0 6 -3 -3 乐乐\n";
  // The first three cases hold no score row under a known header, so nothing is offered. The last
  // three fail only after the row: no end line, a card that cannot be read, and a well-formed bid
  // that does not fit deal 2.
  const Case cases[] = {
      {"empty", "", false},
      {"foreign", "[General]\nComputerLevel=fair\n", false},
      {"another version", "landlord-state 9\nkind classic\nend\n", false},
      {"cut short", rows + "deal 2\n", true},
      {"damaged", rows + "deal 2\nplay 3X\nend\n", true},
      {"does not replay", rows + "deal 2\nbid take\nend\n", true},
  };
  for (const Case& c : cases) {
    WriteState(c.Text);
    // Removes the copy of the case before, so the one found below must come from this case.
    QFile::remove(StatePath() + QStringLiteral(".bad"));
    Window.OfferResume();
    EXPECT_FALSE(QFile::exists(StatePath())) << c.Name;
    QFile aside(StatePath() + QStringLiteral(".bad"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.Name;
    EXPECT_EQ(aside.readAll(), c.Text) << c.Name;
    EXPECT_EQ(Panel(Window, 3), WindowTexts::StateSetAside(StatePath() + QStringLiteral(".bad"))) << c.Name;
    EXPECT_EQ(Window.ResumeBox() != nullptr, c.ScoresOffered) << c.Name;
    if (QMessageBox* box = Window.ResumeBox()) {
      EXPECT_EQ(box->text(), WindowTexts::ResumeScoresQuestion()) << c.Name;
      box->button(QMessageBox::No)->click();
      // The closed box is deleted through a deferred event, sent here by hand so that ResumeBox()
      // does not still find it in the next case.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(Driver().LoopRunning()) << c.Name;
  }
  // The score table of a damaged file goes on when the person wants it.
  WriteState(rows + "deal 2\nplay 3X\nend\n");
  Window.OfferResume();
  ASSERT_NE(Window.ResumeBox(), nullptr);
  // Set before the click, because the game begins from it; the exit comes at the first point where
  // the human is asked for anything.
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::HumanTurn || moment == ScreenMoment::Bid) Later([&] { Window.Exit(); });
  };
  Window.ResumeBox()->button(QMessageBox::Yes)->click();
  EXPECT_EQ(Window.Scores().RecordCount(), 1);
  // The one kept row ends in 6 -3 -3, so seat 1 stands at 6.
  EXPECT_EQ(Window.Scores().Total(1), 6);
  while (Driver().LoopRunning() && !WatchdogFired)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A game over leaves nothing to take up: no question at the next start.
TEST_F(ResumeTest, AGameOverIsNotOffered) {
  Seed(kAskedSeed);
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::Bid) Later([&] { Click(Window.declineButton); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) Later([&] { Click(ScoreWindow.stopButton); });
  };
  PlayGame();
  // With the game over, the score rows stay in the file but no deal line does, and without one
  // there is no round to offer.
  EXPECT_FALSE(StateText().contains("\ndeal ")) << StateText().toStdString();
  EXPECT_TRUE(StateText().contains("\nrow ")) << StateText().toStdString();
  Window.OfferResume();
  EXPECT_EQ(Window.ResumeBox(), nullptr);
  // The file is sound, so it stays in place and is not renamed as the damaged ones are.
  EXPECT_TRUE(QFile::exists(StatePath()));
}

}  // namespace
}  // namespace landlord
