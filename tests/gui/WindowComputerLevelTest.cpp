// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players of the settings menu: a player that decides from its seat's view thinks on a
// thread of its own while the window goes on, Exit during a thought ends it at once, and the chosen
// kind is remembered.
#include <QAction>
#include <atomic>
#include <chrono>
#include <thread>

#include "TemporaryConfigHome.h"
#include "WindowGameFixture.h"
#include "seats/SeatPlayer.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

// Passes when it may, else plays its lowest card, after thinking for ThinkFor (or until stopped).
class SlowPlayer final : public SeatPlayer {
 public:
  explicit SlowPlayer(std::chrono::milliseconds thinkFor) : ThinkFor(thinkFor) {}
  // Checks for a stop about once a millisecond, so a stop cuts the wait short; a choice is still
  // returned afterwards, because the loop breaks rather than throws.
  TurnChoice Choose(const SeatView& view) override {
    Threads.push_back(std::this_thread::get_id());
    const auto until = std::chrono::steady_clock::now() + ThinkFor;
    while (std::chrono::steady_clock::now() < until) {
      if (StopRequested()) {
        Stopped = true;
        break;
      }
      std::this_thread::sleep_for(1ms);
    }
    if (view.TablePlay.Total() > 0) return TurnChoice::Pass();
    CardTally lowest;
    // The total check ends the loop once one card is added: a hand whose two lowest values are 5,
    // 5 gives a single 5, not the pair.
    for (int value = kLowestValue; value <= kHighestValue && lowest.Total() == 0; ++value)
      if (view.Hand.CountOf(value) > 0) lowest.Add(value, 1);
    return TurnChoice::Play(lowest);
  }

  std::chrono::milliseconds ThinkFor;
  std::vector<std::thread::id> Threads;  // written by the thinking thread, read after it is joined
  // Atomic because the thinking thread sets it.
  std::atomic<bool> Stopped{false};
};

class ComputerLevelTest : public WindowGameTest {
 protected:
  // Both computer seats share one player, so its records cover both. The driver gets a pointer to
  // the test's local object, so the game must be over before the test body returns.
  void UseForBothSeats(SeatPlayer& player) {
    for (int seat = 1; seat <= 2; ++seat)
      Driver().SetSeatPlayer(seat, &player);
  }
};

TEST_F(ComputerLevelTest, APlayerThinksOnItsOwnThreadWhileTheWindowGoesOn) {
  SlowPlayer player(60ms);
  UseForBothSeats(player);
  Seed(kNotAskedSeed);
  int ticksWhileThinking = 0;
  QTimer ticker;
  // Adds 1 for a tick that lands during a thought, else 0. A 5 ms tick fits several times into a
  // 60 ms thought, provided the event loop is not blocked.
  QObject::connect(&ticker, &QTimer::timeout, &Window, [&] { ticksWhileThinking += Window.Screen().Thinking(); });
  ticker.start(5);
  int humanTurns = 0;
  Script = [&](ScreenMoment moment, int) {
    // The count goes up here, before the next line reads it: turn 1 plays on, turn 2 exits.
    if (moment == ScreenMoment::HumanTurn && ++humanTurns == 2) Later([&] { Window.Exit(); });
    if (moment == ScreenMoment::HumanTurn && humanTurns == 1) Later([&] { LeadLowestOrPass(); });
  };
  PlayGame();
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(player.Threads.empty());
  for (const std::thread::id thread : player.Threads)
    EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_GT(ticksWhileThinking, 0) << "the event loop ran during the thoughts";
}

TEST_F(ComputerLevelTest, ExitDuringAThoughtEndsItAtOnce) {
  SlowPlayer player(std::chrono::minutes(1));
  UseForBothSeats(player);
  Seed(kNotAskedSeed);
  Script = [&](ScreenMoment moment, int seat) {
    // Posted rather than called, so that Exit arrives from the event loop once the computer's turn
    // is under way.
    if (moment == ScreenMoment::TurnStarting && seat != 3) Later([&] { Window.Exit(); });
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
  };
  const auto started = std::chrono::steady_clock::now();
  PlayGame();
  // Ten seconds is below both the one-minute thought and the 20-second watchdog, so neither
  // running out can pass for a prompt stop.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_TRUE(player.Stopped);
  EXPECT_FALSE(Window.Screen().Thinking());
  EXPECT_EQ(Window.Scores().RecordCount(), 0);
}

TEST(ComputerLevel, TheChosenKindIsRememberedForTheNextStart) {
  const test::TemporaryConfigHome config;
  ASSERT_TRUE(config.IsValid());
  {
    // This window is destroyed at the end of its block, so the second one can learn the kind only
    // from what was stored.
    MainWindow form;
    EXPECT_EQ(form.ComputerLevelKind(), PlayerKind::Classic);
    form.levelActions[static_cast<int>(PlayerKind::Expert)]->trigger();
    EXPECT_EQ(form.ComputerLevelKind(), PlayerKind::Expert);
    EXPECT_NE(form.Driver().SeatPlayerOf(1), nullptr);
    EXPECT_EQ(form.Driver().SeatPlayerOf(3), nullptr) << "the human's seat is the human's";
  }
  {
    MainWindow form;
    EXPECT_EQ(form.ComputerLevelKind(), PlayerKind::Expert);
    EXPECT_TRUE(form.levelActions[static_cast<int>(PlayerKind::Expert)]->isChecked());
    EXPECT_NE(form.Driver().SeatPlayerOf(2), nullptr);
    form.levelActions[static_cast<int>(PlayerKind::Classic)]->trigger();
    // Classic has no seat player: choosing it clears the one Expert had set.
    EXPECT_EQ(form.Driver().SeatPlayerOf(2), nullptr);
  }
}

}  // namespace
}  // namespace landlord
