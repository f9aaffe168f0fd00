// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/QtCardStage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace landlord {

TQtCardStage::TQtCardStage(QGraphicsScene& scene) : Scene(scene) {}

TQtCardStage::~TQtCardStage() {
  Stop();
  ForgetAll();
}

void TQtCardStage::CardChanged(TCard& card) {
  Sprite(card).Sync();
}

void TQtCardStage::SlideStep(TCard& card) {
  TCardSprite& sprite = Sprite(card);
  sprite.Sync();
  if (OnStepShown) OnStepShown(sprite);
  if (!MayWait()) return;
  QEventLoop wait;
  Waits.push_back(&wait);
  QTimer::singleShot(Interval, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  wait.exec();
  Waits.pop_back();
}

void TQtCardStage::Pump() {
  if (IsStopped || !QCoreApplication::instance()) return;
  QCoreApplication::processEvents();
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
  for (QEventLoop* wait : Waits)
    wait->quit();
}

bool TQtCardStage::MayWait() const {
  if (IsStopped || Interval.count() <= 0) return false;
  if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
  return !(ShouldHurry && ShouldHurry());
}

}  // namespace landlord
