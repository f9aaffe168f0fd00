// SPDX-License-Identifier: GPL-3.0-or-later
// A round driver on a scripted screen: the screen logs everything the driver shows and runs the test's
// script when the driver asks the human, so a test reads as the user's actions at each moment of the
// game. Nothing waits: the whole game runs inside New game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/RoundDriver.h"
#include "rules/Notation.h"
#include "rules/Random.h"

namespace landlord::test {

using Script = std::function<void(RoundDriver&)>;

// A stage that can act at a given step of the slides (to give up in the middle of the deal).
class ScriptStage final : public CardStage {
 public:
  void CardChanged(Card&) override {}
  bool SlideStep(Card&, std::coroutine_handle<>) override {
    ++Steps;
    if (OnStep) OnStep(Steps);
    return false;
  }

  int Steps = 0;
  std::function<void(int step)> OnStep;
};

class ScriptScreen final : public RoundScreen {
 public:
  void ShowPassBadge(int seat, bool visible) override { Note("passbadge", seat, visible); }
  void ShowLandlordBadge(int seat, bool visible) override { Note("landbadge", seat, visible); }
  void ShowNamePlates(bool visible) override { Log.push_back(visible ? "plates 1" : "plates 0"); }
  void ShowBidButtons(const ButtonState& take, const ButtonState& decline) override {
    Log.push_back("bidbuttons " + State(take) + " / " + State(decline));
  }
  void ShowPlayButton(const ButtonState& button) override { Log.push_back("button1 " + State(button)); }
  void SetNewGameEnabled(bool enabled) override { Log.push_back(enabled ? "n1 1" : "n1 0"); }

  void BidAsked(RoundDriver& driver) override { Wait("wait-bid", OnBid, driver); }
  void HumanTurnAsked(RoundDriver& driver) override { Wait("wait-human", OnHumanTurn, driver); }
  bool Pause(PauseKind pause, std::coroutine_handle<>) override {
    Log.push_back(pause == PauseKind::Landlord ? "pause landlord" : "pause kept");
    if (OnPause) OnPause(pause);
    return false;
  }
  void ShowScoreTable(const ScoreBook&) override {
    Log.push_back("score");
    if (OnScoreTable) {
      OnScoreTable(*Driver);
    } else {
      Driver->AnswerScoreTable(ScoreAnswer::Stop);
    }
  }

  void RoundDealt(RoundDriver& driver) override {
    Log.push_back("dealt");
    if (OnDealt) OnDealt(driver);
  }
  void LandlordChosen(RoundDriver&, int seat, bool asked) override {
    Log.push_back("landlord " + std::to_string(seat) + " asked " + (asked ? "1" : "0"));
  }
  void TurnStarting(RoundDriver& driver, int seat) override {
    Log.push_back("start " + std::to_string(seat) + " table " + FormatCards(driver.Round().TablePlay));
    if (OnTurnStarting) OnTurnStarting(driver, seat);
  }
  void PlayStarted(RoundDriver& driver, int seat, const CardTally&) override {
    if (OnPlayStarted) OnPlayStarted(driver, seat);
  }
  void TurnMade(RoundDriver&, int seat, const CardTally& play) override {
    Log.push_back("turn " + std::to_string(seat) + " " + FormatCards(play));
  }

  // Lines of the log that begin with Prefix.
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : Log)
      if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
  }
  // Lines after the first line Marker, and before it (all of them without a marker).
  std::vector<std::string> After(std::string_view marker) const {
    auto at = std::find(Log.begin(), Log.end(), marker);
    if (at == Log.end()) return {};
    return {at + 1, Log.end()};
  }
  std::vector<std::string> Before(std::string_view marker) const {
    return {Log.begin(), std::find(Log.begin(), Log.end(), marker)};
  }

  RoundDriver* Driver = nullptr;
  std::vector<std::string> Log;
  int WaitDepth = 0;
  int DeepestWait = 0;
  Script OnBid;
  Script OnHumanTurn;
  Script OnScoreTable;
  Script OnDealt;
  std::function<void(PauseKind)> OnPause;
  std::function<void(RoundDriver&, int seat)> OnPlayStarted;
  std::function<void(RoundDriver&, int seat)> OnTurnStarting;

 private:
  static std::string State(const ButtonState& button) {
    return std::string(button.Visible ? "1" : "0") + (button.Enabled ? " 1 " : " 0 ") + button.Caption;
  }
  void Note(const char* what, int seat, bool visible) {
    Log.push_back(std::string(what) + " " + std::to_string(seat) + (visible ? " 1" : " 0"));
  }
  // A wait with nothing scripted gives the game up, so that a test never hangs.
  void Wait(const char* what, const Script& script, RoundDriver& driver) {
    Log.push_back(what);
    ++WaitDepth;
    DeepestWait = std::max(DeepestWait, WaitDepth);
    if (script) {
      script(driver);
    } else {
      ADD_FAILURE() << "nothing scripted for " << what;
      driver.Exit();
    }
    --WaitDepth;
  }
};

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() { Screen.Driver = &Driver; }

  // A seed whose first round's Draw(2), taken right after the shuffle, gives Wanted.
  static std::uint32_t SeedGivingDraw(std::uint32_t wanted) {
    Deck deck;
    deck.CreateCards();
    for (std::uint32_t seed = 1;; ++seed) {
      RandomSource().SetSeed(seed);
      deck.Shuffle();
      if (RandomSource().Draw(2) == wanted) return seed;
    }
  }

  // Plays a game whose first round offers the role to the human (Draw 1) or not (Draw 0).
  void Play(std::uint32_t draw) {
    const std::uint32_t seed = SeedGivingDraw(draw);
    Table.deck.CreateCards(&Stage);
    RandomSource().SetSeed(seed);
    Driver.NewGame();
  }

  void Exit() {
    Screen.Log.push_back("EXIT");
    Driver.Exit();
  }

  // Replaces the deal: seats 1 and 2 and the kept cards as written, seat 3 the rest of the deck.
  void RigDeal(std::string_view hand1, std::string_view hand2, std::string_view kept) {
    std::array<int, kHighestValue + 1> used{};
    for (std::string_view cards : {hand1, hand2, kept})
      for (char c : cards)
        ++used[CharValue(c)];
    std::string rest;
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      const int all = value >= kSmallJoker ? 1 : 4;
      ASSERT_LE(used[value], all) << ValueChar(value);
      rest.append(all - used[value], ValueChar(value));
    }
    ASSERT_EQ(rest.size(), 17u);
    for (int n = 1; n <= kTableComponents; ++n)
      Table.Area(n).Clear();
    std::array<int, kHighestValue + 1> suits{};
    int slot = 1;
    auto give = [&](CardArea& to, std::string_view cards) {
      for (char c : cards) {
        const int value = CharValue(c);
        Card& card = *Table.deck.Cards(slot++);
        card.SetCard(value, ++suits[value]);
        RunNow(to.AddCard(card));
      }
    };
    give(Table.Hand(1), hand1);
    give(Table.Hand(2), hand2);
    give(Table.Hand(3), rest);
    for (int i = 1; i <= kKeptCardCount; ++i)
      give(Table.Kept(i), kept.substr(i - 1, 1));
    RunNow(Table.Hand(3).Arrange());
  }

  // Left-clicks cards of the human's hand, one of each character written, unselected ones first.
  void Select(std::string_view cards) {
    CardArea& hand = Table.Hand(kHumanSeat);
    for (char c : cards) {
      const int value = CharValue(c);
      Card* target = nullptr;
      for (int i = 1; i <= hand.Count() && !target; ++i)
        if (hand.GetCard(i)->Value() == value && !hand.Popped(i)) target = hand.GetCard(i);
      ASSERT_NE(target, nullptr) << c;
      target->Click();
    }
  }
  // Left-clicks selected cards again.
  void Deselect(std::string_view cards) {
    CardArea& hand = Table.Hand(kHumanSeat);
    for (char c : cards) {
      const int value = CharValue(c);
      Card* target = nullptr;
      for (int i = 1; i <= hand.Count() && !target; ++i)
        if (hand.GetCard(i)->Value() == value && hand.Popped(i)) target = hand.GetCard(i);
      ASSERT_NE(target, nullptr) << c;
      target->Click();
    }
  }

  // The human's turn made by the computer player, as landlord-sim does it.
  static void AutoPlayHuman(RoundDriver& driver) {
    CardArea& hand = driver.Table().Hand(kHumanSeat);
    hand.tableOwner = driver.Round().TableOwner;
    hand.Mode = TurnMode::Computer;
    driver.MoveForHuman(hand.AutoPlay(driver.Round().TablePlay));
  }

  // Whether the first card of the deal order went to Seat.
  bool FirstCardWentTo(int seat) const {
    const Card* first = Table.deck.Cards(Table.deck.SlotOrder(kDeckSize));
    const CardArea& hand = Table.Hand(seat);
    for (int i = 1; i <= hand.Count(); ++i)
      if (hand.GetCard(i) == first) return true;
    return false;
  }

  static std::string Button(const ButtonState& button) {
    return std::string(button.Visible ? "1" : "0") + (button.Enabled ? " 1 " : " 0 ") + button.Caption;
  }

  ScriptStage Stage;
  CardTable Table;
  ScoreBook Book;
  ScriptScreen Screen;
  RoundDriver Driver{Table, Book, Screen, &Stage};
};

}  // namespace landlord::test
