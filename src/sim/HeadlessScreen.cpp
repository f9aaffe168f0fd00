// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/HeadlessScreen.h"

#include "rules/Random.h"

namespace landlord::sim {

void THeadlessScreen::BidAsked(TRoundDriver& driver) {
  const int own = driver.KeptCardRating(kHumanSeat);
  if (own > driver.KeptCardRating(1) && own > driver.KeptCardRating(2)) {
    driver.Button6Click();
  } else {
    driver.Button7Click();
  }
}

void THeadlessScreen::HumanTurnAsked(TRoundDriver& driver) {
  TMulCard& hand = driver.Table().Hand(kHumanSeat);
  hand.CurSerialNo = driver.TableOwner;
  hand.RunStatus = rsAutoWorking;
  if (SeatPlayer* player = driver.SeatPlayerOf(kHumanSeat)) {
    driver.MoveForHuman(player->Choose(driver.ViewOf(kHumanSeat)));
  } else {
    driver.MoveForHuman(hand.AutoPlay(driver.TablePlay));
  }
}

void THeadlessScreen::ShowScoreTable(const TScoreBook& scores) {
  if (Observer && Driver) Observer->RoundScored(*Driver, scores);
  if (Driver) Driver->AnswerScoreTable(scores.RecordCount() >= Rounds ? TScoreAnswer::Stop : TScoreAnswer::Continue);
}

void THeadlessScreen::RoundDealt(TRoundDriver& driver) {
  if (Observer) Observer->RoundDealt(driver);
}

void THeadlessScreen::LandlordChosen(TRoundDriver& driver, int seat, bool humanAsked) {
  if (Observer) Observer->LandlordChosen(driver, seat, humanAsked);
}

void THeadlessScreen::TurnStarting(TRoundDriver& driver, int seat) {
  if (Observer) Observer->TurnStarting(driver, seat);
}

void THeadlessScreen::PlayStarted(TRoundDriver& driver, int seat, const TCardArray& cards) {
  if (Observer) Observer->PlayStarted(driver, seat, cards);
}

void THeadlessScreen::TurnMade(TRoundDriver& driver, int seat, const TCardArray& play) {
  if (Observer) Observer->TurnMade(driver, seat, play);
}

std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, THeadlessObserver* observer) {
  return PlayHeadlessGame(rounds, seed, observer, {});
}

std::uint32_t PlayHeadlessGame(int rounds, std::optional<std::uint32_t> seed, THeadlessObserver* observer,
                               const std::array<SeatPlayer*, 4>& players) {
  THeadlessScreen screen(rounds, observer);
  TTable table;
  TScoreBook book;
  TRoundDriver driver(table, book, screen);
  screen.SetDriver(driver);
  for (int s = 1; s <= kSeatCount; ++s)
    driver.SetSeatPlayer(s, players[s]);
  // The cards reseed the generator from the clock as they are made; a given seed replaces that.
  table.FullCard1.CreateCards();
  if (seed) RandomSource().SetSeed(*seed);
  const std::uint32_t used = RandomSource().GetSeed();
  driver.SpeedButton1Click();
  return used;
}

}  // namespace landlord::sim
