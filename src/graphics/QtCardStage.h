// SPDX-License-Identifier: GPL-3.0-or-later
// QtCardStage: the cards' stage on a QGraphicsScene, in the table's own pixel coordinates.
//
// Each card model gets one sprite, made the first time the card changes. A slide step is shown and
// the slide is suspended for one step interval; a timer resumes it, and the event loop runs meanwhile
// (the process sleeps between steps while input, menus and repaints go on). The wait is skipped while
// the owner says to hurry (a game being abandoned) and for good once the stage is stopped (the program
// exits), so a closing window never sits in a slide. While held (a dialog is in front of the table)
// a slide that is due stays suspended until the hold ends.
#pragma once

#include <QGraphicsScene>
#include <QPointer>
#include <chrono>
#include <coroutine>
#include <functional>
#include <unordered_map>

#include "graphics/CardSprite.h"
#include "graphics/TimedResume.h"
#include "rules/CardStage.h"

namespace landlord {

class QtCardStage final : public CardStage {
 public:
  // One slide step: with about seven steps per card, a deal of 54 cards takes some four seconds.
  static constexpr std::chrono::milliseconds kSlideStepInterval{11};

  explicit QtCardStage(QGraphicsScene& scene);
  ~QtCardStage() override;
  QtCardStage(const QtCardStage&) = delete;
  QtCardStage& operator=(const QtCardStage&) = delete;

  void CardChanged(Card& card) override;
  bool SlideStep(Card& card, std::coroutine_handle<> next) override;
  void Hurry() override;

  // The card's sprite, made on first use.
  CardSprite& Sprite(Card& card);
  CardSprite* FindSprite(const Card& card) const;
  int SpriteCount() const { return static_cast<int>(Sprites.size()); }
  // Drops the sprites before their card models are destroyed.
  void ForgetCard(const Card& card);
  void ForgetAll();
  // Called with every new sprite (the deck gives it its back).
  std::function<void(CardSprite&)> OnSpriteCreated;
  // Called when a slide step is shown, before its wait (observers and tests follow a slide here).
  std::function<void(const CardSprite&)> OnStepShown;

  void SetHurry(std::function<bool()> shouldHurry) { ShouldHurry = std::move(shouldHurry); }
  std::chrono::milliseconds StepInterval() const { return Interval; }
  void SetStepInterval(std::chrono::milliseconds interval) { Interval = interval; }
  // No slide waits after this; a wait under way ends at once.
  void Stop();
  bool Stopped() const { return IsStopped; }
  // Holds the slides at their next step until the hold ends (nested holds count).
  void Hold(bool hold) { Slide.Hold(hold); }
  bool Waiting() const { return Slide.Waiting(); }

 private:
  bool MayWait() const;

  QGraphicsScene& Scene;
  std::unordered_map<const Card*, QPointer<CardSprite>> Sprites;
  std::function<bool()> ShouldHurry;
  std::chrono::milliseconds Interval = kSlideStepInterval;
  bool IsStopped = false;
  TimedResume Slide;  // the slide waiting for its next step
};

}  // namespace landlord
