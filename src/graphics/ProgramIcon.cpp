// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <future>
#include <vector>

#include "graphics/SuitShapes.h"
#include "rules/CardValue.h"

namespace landlord {
namespace {

// Draws the icon once per listed size, either on a worker thread ahead of time or on demand.
// PrepareProgramIcon leaves a future in PreparedIcon, and ProgramIcon collects its images or
// renders them itself. The worker produces only QImages; the conversion to QPixmap happens in the
// caller of ProgramIcon.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr double kUnit = 64;  // the icon is drawn on a 64-unit square

// The card is centred on the origin, so it turns about its own middle after being moved to (32 +
// dx, 34).
void PaintIconCard(QPainter& painter, double angle, double dx, int suit) {
  painter.save();
  painter.translate(32 + dx, 34);
  painter.rotate(angle);
  painter.setPen(QPen(QColor(60, 60, 60), 1.5));
  painter.setBrush(Qt::white);
  const QRectF card(-15, -21, 30, 42);
  painter.drawRoundedRect(card, 4, 4);
  painter.fillPath(SuitPath(suit, QRectF(-10, -11, 20, 20)), SuitColor(suit));
  painter.restore();
}

std::vector<QImage> RenderIconSizes() {
  std::vector<QImage> images;
  for (const int size : kIconSizes)
    images.push_back(RenderIcon(size));
  return images;
}

std::future<std::vector<QImage>>& PreparedIcon() {
  static std::future<std::vector<QImage>> prepared;
  return prepared;
}

}  // namespace

QImage RenderIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // kUnit is a double, so 16 / kUnit is 0.25 rather than an integer 0.
  painter.scale(size / kUnit, size / kUnit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(24, 110, 60));
  painter.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
  PaintIconCard(painter, -14, -7, kSpades);
  PaintIconCard(painter, 12, 7, kHearts);
  return image;
}

void PrepareProgramIcon() {
  // A valid future means a rendering has not been collected yet, so a repeated call starts no
  // second one.
  if (!PreparedIcon().valid()) PreparedIcon() = std::async(std::launch::async, RenderIconSizes);
}

QIcon ProgramIcon() {
  std::future<std::vector<QImage>>& prepared = PreparedIcon();
  // get() waits for the thread and leaves the future invalid, so a further call renders here
  // unless the icon was prepared again.
  const std::vector<QImage> images = prepared.valid() ? prepared.get() : RenderIconSizes();
  QIcon icon;
  for (const QImage& image : images)
    icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

}  // namespace landlord
