// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/QtCardStage.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace landlord {

TQtCardStage::TQtCardStage(QGraphicsScene& scene) : Scene(scene) {
  StepTimer.setSingleShot(true);
  StepTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&StepTimer, &QTimer::timeout, [this] { StepDue(); });
}

// A slide still suspended here belongs to a game that is being destroyed with its owner: it is not
// resumed.
TQtCardStage::~TQtCardStage() {
  IsStopped = true;
  StepTimer.stop();
  Pending = {};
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
  Pending = next;
  Due = false;
  StepTimer.start(Interval);
  return true;
}

void TQtCardStage::StepDue() {
  Due = true;
  if (Holds == 0) ResumeSlide();
}

void TQtCardStage::ResumeSlide() {
  StepTimer.stop();
  Due = false;
  if (std::coroutine_handle<> slide = std::exchange(Pending, {})) slide.resume();
}

void TQtCardStage::Hurry() {
  ResumeSlide();
}

void TQtCardStage::Hold(bool hold) {
  Holds = std::max(0, Holds + (hold ? 1 : -1));
  if (Holds == 0 && Due) ResumeSlide();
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
  ResumeSlide();
}

bool TQtCardStage::MayWait() const {
  if (IsStopped || Interval.count() <= 0) return false;
  if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
  return !(ShouldHurry && ShouldHurry());
}

}  // namespace landlord
