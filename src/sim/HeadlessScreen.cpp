// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/HeadlessScreen.h"

#include "rules/Random.h"

namespace landlord::sim {

// Answers the round driver's questions at once for the human seat and passes its reports on to the
// observer, if there is one. Each game builds a screen, table, book and driver together; once the
// driver starts, it calls back into the screen for the bid, the human seat's turns and the score
// table. The answer to the score table decides whether another round follows. The bid needs a
// strictly higher rating than both computer seats, so a tie with either one declines.
void HeadlessScreen::BidAsked(RoundDriver& driver) {
  const int own = driver.KeptCardRating(kHumanSeat);
  if (own > driver.KeptCardRating(1) && own > driver.KeptCardRating(2)) {
    driver.TakeLandlord();
  } else {
    driver.DeclineLandlord();
  }
}

void HeadlessScreen::HumanTurnAsked(RoundDriver& driver) {
  CardArea& hand = driver.Table().Hand(kHumanSeat);
  hand.tableOwner = driver.Round().TableOwner;
  hand.Mode = TurnMode::Computer;
  // A seat player decides from its seat's view; without one the hand moves itself by AutoPlay.
  // Both ways hand the move back through MoveForHuman.
  if (SeatPlayer* player = driver.SeatPlayerOf(kHumanSeat)) {
    driver.MoveForHuman(player->Choose(driver.ViewOf(kHumanSeat)));
  } else {
    driver.MoveForHuman(hand.AutoPlay(driver.Round().TablePlay));
  }
}

void HeadlessScreen::ShowScoreTable(const ScoreBook& scores) {
  // The observer is told before the driver gets its answer, so it sees the book as this round left
  // it.
  if (Observer && Driver) Observer->RoundScored(*Driver, scores);
  // With Rounds at 3, one or two records answer Continue and the third answers Stop.
  if (Driver) Driver->AnswerScoreTable(scores.RecordCount() >= Rounds ? ScoreAnswer::Stop : ScoreAnswer::Continue);
}

void HeadlessScreen::RoundDealt(RoundDriver& driver) {
  if (Observer) Observer->RoundDealt(driver);
}

void HeadlessScreen::LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) {
  if (Observer) Observer->LandlordChosen(driver, seat, humanAsked);
}

void HeadlessScreen::TurnStarting(RoundDriver& driver, int seat) {
  if (Observer) Observer->TurnStarting(driver, seat);
}

void HeadlessScreen::PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) {
  if (Observer) Observer->PlayStarted(driver, seat, cards);
}

void HeadlessScreen::TurnMade(RoundDriver& driver, int seat, const CardTally& play) {
  if (Observer) Observer->TurnMade(driver, seat, play);
}

std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, HeadlessObserver* observer) {
  return PlayHeadlessGame(rounds, seed, observer, {});
}

namespace {

// A game's table, book, headless screen and driver, the seats' players given.
struct HeadlessGame {
  HeadlessGame(int rounds, HeadlessObserver* observer, const std::array<SeatPlayer*, 4>& players)
      : Screen(rounds, observer), Driver(Table, Book, Screen) {
    // The driver is constructed after the screen, so the screen can learn of it only here. Without
    // this pointer ShowScoreTable would neither report nor answer.
    Screen.SetDriver(Driver);
    // Seats count from 1, so players[0] is never read.
    for (int s = 1; s <= kSeatCount; ++s)
      Driver.SetSeatPlayer(s, players[s]);
  }
  HeadlessScreen Screen;
  CardTable Table;
  ScoreBook Book;
  RoundDriver Driver;
};

}  // namespace

std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, HeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players) {
  HeadlessGame game(rounds, observer, players);
  CardTable& table = game.Table;
  RoundDriver& driver = game.Driver;
  // The cards reseed the generator from the clock as they are made; a given seed replaces that.
  table.deck.CreateCards();
  if (seed) RandomSource().SetSeed(*seed);
  // Read before NewGame, so that dealing cannot yet have moved the generator on.
  const std::uint32_t used = RandomSource().GetSeed();
  driver.NewGame();
  return used;
}

}  // namespace landlord::sim

namespace landlord::sim {

std::uint32_t PlayHeadlessDeal(int rounds, const DealNumber& deal, HeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players) {
  HeadlessGame game(rounds, observer, players);
  RoundDriver& driver = game.Driver;
  // Set before the game starts, so that it already holds for the first deal.
  driver.SetDealsFromMadeOrder(true);
  driver.NewGameFrom(deal);
  return deal.Seed;
}

}  // namespace landlord::sim
