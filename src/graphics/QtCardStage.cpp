// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/QtCardStage.h"

#include <QCoreApplication>

namespace landlord {

// Maps each card to a sprite in the scene and paces slides by parking the caller's coroutine in a
// timer. SlideStep returns true when it has taken the handle, and false when the slide is to go on
// without waiting.
QtCardStage::QtCardStage(QGraphicsScene& scene) : Scene(scene) {}

QtCardStage::~QtCardStage() {
  IsStopped = true;
  ForgetAll();
}

void QtCardStage::CardChanged(Card& card) {
  Sprite(card).Sync();
}

bool QtCardStage::SlideStep(Card& card, std::coroutine_handle<> next) {
  CardSprite& sprite = Sprite(card);
  sprite.Sync();
  if (OnStepShown) OnStepShown(sprite);
  if (!MayWait()) return false;
  Slide.Suspend(next, Interval);
  return true;
}

void QtCardStage::Hurry() {
  Slide.ResumeNow();
}

CardSprite& QtCardStage::Sprite(Card& card) {
  auto found = Sprites.find(&card);
  // The QPointer turns null if the sprite was deleted elsewhere; a new one then replaces it under
  // the same key.
  if (found != Sprites.end() && found->second) return *found->second;
  auto* sprite = new CardSprite(card);
  Scene.addItem(sprite);
  Sprites[&card] = sprite;
  if (OnSpriteCreated) OnSpriteCreated(*sprite);
  sprite->Sync();
  return *sprite;
}

CardSprite* QtCardStage::FindSprite(const Card& card) const {
  const auto found = Sprites.find(&card);
  return found == Sprites.end() ? nullptr : found->second.data();
}

void QtCardStage::ForgetCard(const Card& card) {
  const auto found = Sprites.find(&card);
  if (found == Sprites.end()) return;
  delete found->second.data();
  Sprites.erase(found);
}

void QtCardStage::ForgetAll() {
  // Deleting a sprite also takes it out of the scene; an already null pointer is harmless.
  for (auto& [card, sprite] : Sprites)
    delete sprite.data();
  Sprites.clear();
}

void QtCardStage::Stop() {
  // Set before resuming, because the resumed slide may ask for its next step at once and must then
  // be refused a wait.
  IsStopped = true;
  Slide.ResumeNow();
}

bool QtCardStage::MayWait() const {
  if (IsStopped || Interval.count() <= 0) return false;
  if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
  return !(ShouldHurry && ShouldHurry());
}

}  // namespace landlord
