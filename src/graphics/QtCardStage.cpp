// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/QtCardStage.h"

#include <QCoreApplication>

namespace landlord {

TQtCardStage::TQtCardStage(QGraphicsScene& scene) : Scene(scene) {}

TQtCardStage::~TQtCardStage() {
  IsStopped = true;
  ForgetAll();
}

void TQtCardStage::CardChanged(TCard& card) {
  Sprite(card).Sync();
}

bool TQtCardStage::SlideStep(TCard& card, std::coroutine_handle<> next) {
  TCardSprite& sprite = Sprite(card);
  sprite.Sync();
  if (OnStepShown) OnStepShown(sprite);
  if (!MayWait()) return false;
  Slide.Suspend(next, Interval);
  return true;
}

void TQtCardStage::Hurry() {
  Slide.ResumeNow();
}

TCardSprite& TQtCardStage::Sprite(TCard& card) {
  auto found = Sprites.find(&card);
  if (found != Sprites.end() && found->second) return *found->second;
  auto* sprite = new TCardSprite(card);
  Scene.addItem(sprite);
  Sprites[&card] = sprite;
  if (OnSpriteCreated) OnSpriteCreated(*sprite);
  sprite->Sync();
  return *sprite;
}

TCardSprite* TQtCardStage::FindSprite(const TCard& card) const {
  const auto found = Sprites.find(&card);
  return found == Sprites.end() ? nullptr : found->second.data();
}

void TQtCardStage::ForgetCard(const TCard& card) {
  const auto found = Sprites.find(&card);
  if (found == Sprites.end()) return;
  delete found->second.data();
  Sprites.erase(found);
}

void TQtCardStage::ForgetAll() {
  for (auto& [card, sprite] : Sprites)
    delete sprite.data();
  Sprites.clear();
}

void TQtCardStage::Stop() {
  IsStopped = true;
  Slide.ResumeNow();
}

bool TQtCardStage::MayWait() const {
  if (IsStopped || Interval.count() <= 0) return false;
  if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
  return !(ShouldHurry && ShouldHurry());
}

}  // namespace landlord
