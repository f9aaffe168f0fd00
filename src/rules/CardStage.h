// SPDX-License-Identifier: GPL-3.0-or-later
// What a card needs from the screen it is shown on.
//
// The rules and the seats move card models; a stage turns those moves into pictures. The game's
// animations are steps of card moves with a pause after each: the stage decides how long a pause
// lasts (a timer on screen, nothing at all headless) and keeps the program responsive meanwhile.
#pragma once

namespace landlord {

class TCard;

class TCardStage {
 public:
  virtual ~TCardStage() = default;
  // The card's face, position, visibility, z-order or hint changed.
  virtual void CardChanged(TCard& card) = 0;
  // One step of a slide has been taken: show it, then return for the next step.
  virtual void SlideStep(TCard& card) = 0;
  // Let pending input and repaints run once.
  virtual void Pump() = 0;
};

// A stage that shows nothing and never waits: tools, tests and benchmarks use it.
class THeadlessStage final : public TCardStage {
 public:
  void CardChanged(TCard&) override {}
  void SlideStep(TCard&) override {}
  void Pump() override {}
};

THeadlessStage& HeadlessStage();

}  // namespace landlord
