// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: a game saved at any moment the human is asked something replays to that moment, and a
// file that is damaged, cut short, empty or foreign, or does not replay, is refused with its reason.
#include <gtest/gtest.h>

#include <memory>

#include "DriverFixture.h"
#include "game/GameSave.h"
#include "game/RoundReplay.h"
#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"

namespace landlord::test {
namespace {

// Players hands this to both expert players in the saved game and in its replay alike; with
// different budgets the replayed experts could choose other plays, and the snapshots would no
// longer match.
constexpr int kSmallExpertBudget = 16;

// Everything a person sees of the game at a wait, and what the game has recorded.
std::string Snapshot(const RoundDriver& driver) {
  std::string text;
  // All the hands go in, the computers' too, so a replay that differs only in cards the person
  // cannot see still fails the comparison. Lines(false) below likewise takes the record with
  // nothing hidden.
  for (int seat = 1; seat <= kSeatCount; ++seat)
    text += "hand " + FormatCards(driver.Table().Hand(seat).CardArray()) + " show " +
            FormatCards(driver.Table().Show(seat).CardArray()) + "\n";
  const RoundState& round = driver.Round();
  text += "table " + FormatCards(round.TablePlay) + " owner " + std::to_string(round.TableOwner) + " land " +
          std::to_string(round.LandSeat) + " multiple " + std::to_string(round.Multiple) + "\n";
  const ScoreBook& book = driver.Scores();
  for (int n = 1; n <= book.RecordCount(); ++n)
    text += ScoreLine(book.Row(n)) + "\n";
  for (const std::string& line : driver.Record().Lines(false))
    text += line + "\n";
  return text;
}

// The computer players for seats 1 and 2, indexed by seat, so slot 0 of each array stays empty.
// Both kinds are built at once, so a change in mid-game only sets Kind and calls Seat again.
struct Players {
  explicit Players(PlayerKind kind = PlayerKind::Classic) : Kind(kind) {
    for (int seat = 1; seat <= 2; ++seat) {
      Fair[seat] = std::make_unique<FairPlayer>();
      Expert[seat] = std::make_unique<ExpertPlayer>(kSmallExpertBudget, static_cast<std::uint64_t>(seat));
    }
  }
  // The driver gets plain pointers while this object keeps the ownership. Classic has no player
  // object here: both seats are then given null, which also takes away a Fair or Expert player
  // seated earlier.
  void Seat(RoundDriver& driver) const {
    for (int seat = 1; seat <= 2; ++seat) {
      SeatPlayer* player = nullptr;
      if (Kind == PlayerKind::Fair) player = Fair[seat].get();
      if (Kind == PlayerKind::Expert) player = Expert[seat].get();
      driver.SetSeatPlayer(seat, player);
    }
  }
  PlayerKind Kind;
  std::array<std::unique_ptr<FairPlayer>, 3> Fair;
  std::array<std::unique_ptr<ExpertPlayer>, 3> Expert;
};

// A replay of a saved text on a table of its own.
struct Replayed {
  // The whole replay runs inside the constructor, so a finished object already stands at the wait
  // it reached, with Stop telling which one. The callback seats the computers of each kind the
  // replay names.
  explicit Replayed(const SavedGame& game) : Screen(game.Choices) {
    Stop = ReplaySavedGame(Driver, Screen, game, [this](PlayerKind kind) {
      Computers.Kind = kind;
      Computers.Seat(Driver);
    });
  }
  // Computers comes before Driver so that it is destroyed after it; Driver keeps pointers to these
  // players. Table, Book and Screen must also come first, as Driver is built from them.
  Players Computers;
  CardTable Table;
  ScoreBook Book;
  ReplayScreen Screen;
  RoundDriver Driver{Table, Book, Screen};
  ReplayStop Stop = ReplayStop::None;
};

// One wait of the original game: the file text written there, the snapshot the replay has to
// reproduce, and the kind of wait it has to stop at.
struct Saved {
  std::string Text;
  std::string Seen;
  ReplayStop At;
};

// Three rounds; the human bids by turns, plays by clicks on even turns and through the computer
// player's choice on odd ones, and every wait is saved with what it shows. At the human's third turn
// of every round the computers change to the next kind.
class SaveTest : public DriverTest, public ::testing::WithParamInterface<PlayerKind> {
 protected:
  SaveTest() : Computers(GetParam()) {
    Computers.Seat(Driver);
    Driver.SetDealsFromMadeOrder(true);
    Screen.OnBid = [this](RoundDriver& driver) {
      Save(ReplayStop::Bid);
      // Bids counts over the whole game: the first offer is declined, the second taken, the third
      // declined.
      if (++Bids % 2 == 0) {
        driver.TakeLandlord();
      } else {
        driver.DeclineLandlord();
      }
    };
    Screen.OnDealt = [this](RoundDriver&) {
      // A save holds the kind the round began with and the changes since, so both start afresh at
      // the deal, before any wait of the round is saved.
      RoundKind = Computers.Kind;
      Changes.clear();
      TurnsInRound = 0;
    };
    Screen.OnHumanTurn = [this](RoundDriver& driver) {
      // Saving comes before the change of computer below, so the save at the third turn does not
      // yet list that change; the next save in the round does.
      Save(ReplayStop::Turn);
      if (++TurnsInRound == 3) {
        // Steps through the kinds in a circle, 2 going back to 0, which needs the enumerators to
        // be 0, 1 and 2.
        Computers.Kind = static_cast<PlayerKind>((static_cast<int>(Computers.Kind) + 1) % 3);
        Computers.Seat(driver);
        // A change is filed under the turn about to be made: with three turns in the record it is
        // written as 4.
        Changes.push_back({driver.Record().Turns() + 1, Computers.Kind});
      }
      if (++Turns % 2 == 1) return AutoPlayHuman(driver);
      // The hand chooses as the computer, then goes back to Human before the cards are clicked, so
      // that the play itself takes the person's route. A pass selects nothing, and PlayOrPass is
      // called with no card raised.
      CardArea& hand = driver.Table().Hand(kHumanSeat);
      hand.tableOwner = driver.Round().TableOwner;
      hand.Mode = TurnMode::Computer;
      const TurnChoice choice = hand.AutoPlay(driver.Round().TablePlay);
      hand.Mode = TurnMode::Human;
      if (choice.Kind == TurnChoice::Action::Play) Select(FormatCards(choice.Cards));
      driver.PlayOrPass();
      EXPECT_FALSE(driver.Round().HumanTurn) << "the click did not play " << FormatCards(choice.Cards);
    };
    Screen.OnScoreTable = [this](RoundDriver& driver) {
      Save(ReplayStop::ScoreTable);
      driver.AnswerScoreTable(driver.Scores().RecordCount() < 3 ? ScoreAnswer::Continue : ScoreAnswer::Stop);
    };
    Table.deck.CreateCards(&Stage);
  }

  void Save(ReplayStop at) {
    // RoundKind is saved, not Computers.Kind: after a change the latter is the new kind, and a
    // replay starting with it would play the round's first turns with the wrong computers.
    Moments.push_back({WriteSavedGame(SaveGame(Driver, RoundKind, Changes)), Snapshot(Driver), at});
  }

  Players Computers;
  PlayerKind RoundKind = GetParam();
  std::vector<KindChange> Changes;
  int Bids = 0;
  int Turns = 0;
  int TurnsInRound = 0;
  std::vector<Saved> Moments;
};

TEST_P(SaveTest, AGameSavedAtAnyWaitReplaysToIt) {
  RandomSource().SetSeed(4242);
  Driver.NewGame();
  ASSERT_EQ(Book.RecordCount(), 3);
  // Guards against a script that hardly ran, which would leave the loop below with little to
  // check.
  ASSERT_GT(Moments.size(), 20u);
  const SavedGame over = SaveGame(Driver, GetParam());
  EXPECT_FALSE(over.RoundUnderWay());
  EXPECT_EQ(over.Rows.size(), 3u);
  for (std::size_t n = 0; n < Moments.size(); ++n) {
    const Saved& moment = Moments[n];
    const SavedGameText read = ReadSavedGame(moment.Text);
    ASSERT_TRUE(read.Whole) << read.Error << "\n" << moment.Text;
    // Writing the game just read must give the same text, so nothing in it was dropped or altered
    // by reading.
    EXPECT_EQ(WriteSavedGame(read.Game), moment.Text);
    const Replayed replayed(read.Game);
    // Stops here on a mismatch, since a snapshot taken at another wait would tell nothing.
    ASSERT_EQ(replayed.Stop, moment.At) << "moment " << n << ": " << replayed.Screen.Choices().Reason();
    EXPECT_EQ(Snapshot(replayed.Driver), moment.Seen) << "moment " << n << "\n" << moment.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveTest,
                         ::testing::Values(PlayerKind::Classic, PlayerKind::Fair, PlayerKind::Expert));

// The points in each row add up to zero, as in 15 - 12 - 3, and the second name has a space in it,
// so a name must run to the end of its line. The deal is 2 * 4294967296 + 7, the number of
// DealNumber{7, 3}.
const char* const kGoodText =
    "landlord-state 1\n"
    "kind fair\n"
    "row 1 1 2 1 0 12 -6 -6 乐乐\n"
    "row 3 2 1 0 0 15 -12 -3 笨笨 二号\n"
    "deal 8589934599\n"
    "computer 4 expert\n"
    "bid decline\n"
    "end\n";

TEST(SaveText, ReadsWhatItWrites) {
  const SavedGameText read = ReadSavedGame(kGoodText);
  ASSERT_TRUE(read.Whole) << read.Error;
  EXPECT_EQ(read.Game.Kind, PlayerKind::Fair);
  ASSERT_EQ(read.Game.Rows.size(), 2u);
  EXPECT_EQ(read.Game.Rows[1].LandlordName, "笨笨 二号");
  EXPECT_EQ(read.Game.Deal, (DealNumber{7, 3}));
  EXPECT_EQ(read.Game.KindChanges, (std::vector<KindChange>{{4, PlayerKind::Expert}}));
  EXPECT_EQ(WriteSavedGame(read.Game), kGoodText);
}

// Every text cut short is refused, wherever the cut falls.
TEST(SaveText, EveryCutShortTextIsRefused) {
  const std::string good = kGoodText;
  // The longest cut drops only the last line break, so even a text that ends in "end" without it
  // must be refused.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const SavedGameText read = ReadSavedGame(good.substr(0, length));
    EXPECT_FALSE(read.Whole) << length;
    EXPECT_FALSE(read.Error.empty()) << length;
  }
}

TEST(SaveText, DamagedAndForeignTextsAreRefusedWithTheirReason) {
  struct Case {
    const char* Text;
    const char* Error;
    // Whether the rows were still read in spite of the error: true when the fault lies after them,
    // even if there are none, and false when it lies in a row or before.
    bool RowsRead;
  };
  const Case cases[] = {
      {"", "empty", false},
      {"\x7f"
       "ELF\x02\x01\x01\n",
       "not a saved game", false},
      {"[General]\nComputerLevel=expert\n", "not a saved game", false},
      {"landlord-state 2\nkind fair\nend\n", "another version", false},
      {"landlord-state 1\nkind genius\nend\n", "unknown kind", false},
      {"landlord-state 1\nend\n", "no kind", false},
      {"landlord-state 1\nkind fair\nrow 1 1 2 1 0 12 -6 -7 乐乐\nend\n", "do not add up", false},
      {"landlord-state 1\nkind fair\nrow 1 1 3 1 0 12 -6 -6 乐乐\nend\n", "damaged row", false},
      {"landlord-state 1\nkind fair\nrow 4 1 1 0 0 6 -3 -3 乐乐\nend\n", "damaged row", false},
      {"landlord-state 1\nkind fair\nrow 1 1 1 0 0 6 -3\nend\n", "damaged row", false},
      {"landlord-state 1\nkind fair\nrow 1 1 2 1 0 12 -6 -6 乐乐\ndeal 12884901888\nend\n", "deal number",
       true},
      {"landlord-state 1\nkind fair\nrow 1 1 2 1 0 12 -6 -6 乐乐\ndeal 5\nplay 3Z\nend\n", "damaged choice",
       true},
      {"landlord-state 1\nkind fair\ndeal 5\nplay 33333\nend\n", "damaged choice", true},
      {"landlord-state 1\nkind fair\ndeal 5\nbid maybe\nend\n", "damaged choice", true},
      {"landlord-state 1\nkind fair\ndeal 5\ncomputer 0 fair\nend\n", "change of computer", true},
      {"landlord-state 1\nkind fair\ndeal 5\ncomputer 3 wizard\nend\n", "change of computer", true},
      {"landlord-state 1\nkind fair\nsomething\nend\n", "cut short", true},
      {"landlord-state 1\nkind fair\nend\nend\n", "more after the end", true},
  };
  for (const Case& c : cases) {
    const SavedGameText read = ReadSavedGame(c.Text);
    EXPECT_FALSE(read.Whole) << c.Text;
    // Error in the table is only a part of the message, so the wording around it may change
    // freely.
    EXPECT_NE(read.Error.find(c.Error), std::string::npos) << c.Text << " -> " << read.Error;
    EXPECT_EQ(read.RowsRead, c.RowsRead) << c.Text;
  }
}

// Whole texts whose choices do not fit their round: the replay gives the game up, never hangs.
TEST(SaveReplay, ChoicesThatDoNotFitTheRoundAreRefused) {
  // Deal 3 asks the human to bid (it is the fixture's first seed whose draw gives 1); deal 2 does not.
  SavedGame asked;
  asked.Deal = DealNumber{3, 1};
  SavedGame notAsked;
  notAsked.Deal = DealNumber{2, 1};
  const auto with = [](SavedGame game, std::vector<std::string> choices) {
    std::string text = WriteSavedGame(game);
    // Takes off the closing "end\n", four characters, so that the choices can be put in before it
    // is added again.
    text.erase(text.size() - 4);
    for (const std::string& choice : choices)
      text += choice + "\n";
    return ReadSavedGame(text + "end\n");
  };
  struct Case {
    SavedGame Game;
    std::vector<std::string> Choices;
    const char* Reason;
  };
  // Each text reads as whole, and its last choice is the one that fails. After "bid take" the
  // human leads, so a pass has nothing to pass on, while 2222 is a bomb and fails only because the
  // hand lacks it.
  const Case cases[] = {
      {notAsked, {"bid take"}, "the record has a bid"},
      {asked, {"play 3"}, "the record has a play"},
      {asked, {"bid take", "pass"}, "must lead"},
      {asked, {"bid take", "play 2222"}, "not in the hand"},
      {asked, {"bid take", "play 3456"}, "does not beat the table"},
  };
  for (const Case& c : cases) {
    const SavedGameText read = with(c.Game, c.Choices);
    ASSERT_TRUE(read.Whole) << read.Error;
    const Replayed replayed(read.Game);
    EXPECT_EQ(replayed.Stop, ReplayStop::Failed) << c.Choices.back();
    EXPECT_NE(replayed.Screen.Choices().Reason().find(c.Reason), std::string::npos)
        << c.Choices.back() << " -> " << replayed.Screen.Choices().Reason();
  }
  // A game with no deal set has no wait to replay to, so the replay reports failure instead of
  // stopping at one.
  SavedGame over;
  EXPECT_EQ(Replayed(over).Stop, ReplayStop::Failed);
}

}  // namespace
}  // namespace landlord::test
