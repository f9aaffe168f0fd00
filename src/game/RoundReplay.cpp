// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RoundReplay.h"

#include "rules/Notation.h"

namespace landlord {

// Feeds recorded human choices back into a running round. The driver's notices reach ReplayScreen,
// which asks ChoiceReplay to check the next choice against the round and pass it on as a driver
// command. A choice that does not fit sets Failure, which ends all further answers, and Ended then
// records where the replay stopped.
bool ChoiceReplay::Fail(std::string reason) {
  // The first reason is kept. Next counts from 0, so a failure at Next 0 reads "(choice 1)".
  if (Failure.empty()) Failure = std::move(reason) + " (choice " + std::to_string(Next + 1) + ")";
  return false;
}

bool ChoiceReplay::AnswerBid(RoundDriver& driver) {
  if (!Active()) return false;
  const RecordedChoice& choice = Choices[Next];
  if (choice.What != RecordedChoice::Kind::Take && choice.What != RecordedChoice::Kind::Decline)
    return Fail("a bid is asked, the record has a play");
  // Next moves on before the command, because the command can resume the game at once and the next
  // question may arrive before it returns.
  ++Next;
  if (choice.What == RecordedChoice::Kind::Take) {
    driver.TakeLandlord();
  } else {
    driver.DeclineLandlord();
  }
  return true;
}

bool ChoiceReplay::AnswerTurn(RoundDriver& driver) {
  if (!Active()) return false;
  const RecordedChoice& choice = Choices[Next];
  const RoundState& round = driver.Round();
  // When the human owns the table, a pass is refused and the play is compared with an empty tally
  // instead of TablePlay.
  const bool leading = round.TableOwner == kHumanSeat;
  if (choice.What == RecordedChoice::Kind::Take || choice.What == RecordedChoice::Kind::Decline)
    return Fail("a play is asked, the record has a bid");
  if (choice.What == RecordedChoice::Kind::Pass) {
    if (leading) return Fail("a pass where the human must lead");
    ++Next;
    driver.MoveForHuman(TurnChoice::Pass());
    return true;
  }
  CardTally hand;
  hand.Assign(driver.Table().Hand(kHumanSeat).CardArray());
  // Checked value by value: three of a value in the choice against two in the hand fails.
  for (int i = 1; i <= choice.Cards.ValueCount(); ++i) {
    if (hand.CountOf(choice.Cards.ValueAt(i)) < choice.Cards.CountAt(i))
      return Fail("a play of cards not in the hand: " + FormatCards(choice.Cards));
  }
  // A copy, so that setting AllowBomb leaves the round's own TablePlay alone.
  CardTally table;
  table.Assign(leading ? CardTally() : round.TablePlay);
  table.AllowBomb = true;
  if (choice.Cards.PatternCode().Empty() || table.Compare(choice.Cards) != Comparison::OtherBeats)
    return Fail("a play that does not beat the table: " + FormatCards(choice.Cards));
  ++Next;
  // The hand plays a choice as the computer's seats do, by values, whatever is selected.
  CardArea& human = driver.Table().Hand(kHumanSeat);
  // Owner and mode are set before MoveForHuman, which may resume the game immediately.
  human.tableOwner = round.TableOwner;
  human.Mode = TurnMode::Computer;
  driver.MoveForHuman(TurnChoice::Play(choice.Cards));
  return true;
}

void ChoiceReplay::RoundEnded() {
  if (Active()) Fail("the round ended before the record did");
}

// Passes over every change already due and returns the last: with changes from turns 2 and 3, a
// first call for turn 3 gives the second. This needs Changes in ascending order of FromTurn.
std::optional<PlayerKind> ChoiceReplay::KindFrom(int turn) {
  std::optional<PlayerKind> kind;
  for (; NextChange < Changes.size() && Changes[NextChange].FromTurn <= turn; ++NextChange)
    kind = Changes[NextChange].Kind;
  return kind;
}

// A computer's decision follows the turn's start at once: the kind due at this turn moves it.
void ReplayScreen::TurnStarting(RoundDriver& driver, int) {
  // Turns counts finished turns, so after 4 the one starting is 5.
  const std::optional<PlayerKind> kind = Replay.KindFrom(driver.Record().Turns() + 1);
  if (kind && SetKind) SetKind(*kind);
}

void ReplayScreen::BidAsked(RoundDriver& driver) {
  if (!Replay.AnswerBid(driver)) Ended(driver, ReplayStop::Bid);
}

void ReplayScreen::HumanTurnAsked(RoundDriver& driver) {
  if (!Replay.AnswerTurn(driver)) Ended(driver, ReplayStop::Turn);
}

// RoundEnded comes first, so that leftover choices make Ended report Failed rather than
// ScoreTable.
void ReplayScreen::ShowScoreTable(const ScoreBook&) {
  Replay.RoundEnded();
  if (Driver) Ended(*Driver, ReplayStop::ScoreTable);
}

// The driver stays at the wait; a record that does not fit gives the game up.
void ReplayScreen::Ended(RoundDriver& driver, ReplayStop stop) {
  // Only the first stop counts; later notices leave it unchanged.
  if (Stopped != ReplayStop::None) return;
  Stopped = Replay.Failed() ? ReplayStop::Failed : stop;
  if (Stopped == ReplayStop::Failed) driver.Exit();
}

ReplayStop ReplaySavedGame(RoundDriver& driver, ReplayScreen& screen, const SavedGame& game,
                           const std::function<void(PlayerKind)>& setKind) {
  if (!game.Deal) return ReplayStop::Failed;
  // The screen's driver and the kinds must be in place before ResumeGame, which runs the round and
  // raises the notices that use them.
  screen.SetDriver(driver);
  setKind(game.Kind);
  screen.SetKindChanges(game.KindChanges, setKind);
  driver.SetDealsFromMadeOrder(true);
  driver.ResumeGame(game.Rows, game.Deal);
  // Still None here means that no notice stopped the replay, which counts as a failure.
  return screen.Stop() == ReplayStop::None ? ReplayStop::Failed : screen.Stop();
}

}  // namespace landlord
