// SPDX-License-Identifier: GPL-3.0-or-later
// The screen pixels a painter lays on one unit of its coordinates: the device's pixel ratio times
// whatever scaling its transformation adds (a zoomed view of the table, a scaled rendering). A
// picture drawn for that ratio lands one picture pixel on one screen pixel, so it stays crisp.
#pragma once

#include <QtGlobal>

class QPainter;

namespace landlord {

qreal PaintingRatio(const QPainter& painter);

}  // namespace landlord
