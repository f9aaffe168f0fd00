// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PaintingRatio.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace landlord {

// The device transformation already holds the device's own ratio; its area scale is taken, so a
// turned painter counts as much as an upright one. An unscaled painter keeps the device's ratio
// exactly, as if nothing were asked of the transformation.
qreal PaintingRatio(const QPainter& painter) {
  const qreal deviceRatio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
  const QTransform& transform = painter.deviceTransform();
  const qreal scale =
      std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
  if (scale <= 0 || qFuzzyCompare(scale, deviceRatio)) return deviceRatio;
  return scale;
}

}  // namespace landlord
