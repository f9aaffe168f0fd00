// SPDX-License-Identifier: GPL-3.0-or-later
// What a card needs from the screen it is shown on.
//
// The rules and the seats move card models; a stage turns those moves into pictures. The game's
// animations are steps of card moves with a pause after each: the stage decides how long a pause
// lasts. On screen it suspends the slide and resumes it from a timer, so the event loop runs between
// steps; headless nothing waits and the slide goes on at once.
#pragma once

#include <coroutine>

namespace landlord {

class Card;

class CardStage {
 public:
  virtual ~CardStage() = default;
  // The card's face, position, visibility, z-order or hint changed.
  virtual void CardChanged(Card& card) = 0;
  // One step of a slide has been taken. Returns true when the stage resumes Next itself once the
  // step has been shown long enough; false to go on at once.
  virtual bool SlideStep(Card& card, std::coroutine_handle<> next) = 0;
  // A pile's animation has finished one of its steps (a card hidden or left behind).
  virtual void StepDone() {}
  // Ends a wait under way at once and takes no further one while the game is being given up.
  virtual void Hurry() {}
  // Whether the steps of a slide are shown. A stage that shows none (and never waits) sees a slide as
  // the one move to its target, so the steps need not be taken at all.
  virtual bool ShowsSlides() const { return true; }
};

// A stage that shows nothing and never waits: tools, tests and benchmarks use it.
class HeadlessCardStage final : public CardStage {
 public:
  void CardChanged(Card&) override {}
  bool SlideStep(Card&, std::coroutine_handle<>) override { return false; }
  bool ShowsSlides() const override { return false; }
};

HeadlessCardStage& HeadlessStage();

// The wait after one slide step, on the card's stage.
struct SlideStepWait {
  CardStage& Stage;
  Card& Moving;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> next) { return Stage.SlideStep(Moving, next); }
  void await_resume() const noexcept {}
};

}  // namespace landlord
