// SPDX-License-Identifier: GPL-3.0-or-later
// ZoomView: one widget with all its children shown enlarged, as a whole.
//
// The widget goes into a scene through a proxy and the view scales the scene, so the widget and
// everything on it keep their own coordinates and sizes while they appear Factor times as large;
// clicks, keys and hints reach them mapped back. Text and lines are drawn at the enlarged size. A
// picture stays crisp when it is drawn for the ratio its painter paints at (PaintingRatio) or, on
// a widget, for ShownPixelRatio: never a smaller picture blown up.
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace landlord {

class ZoomView final : public QGraphicsView {
  Q_OBJECT

 public:
  // Shown must be a widget without parent; the view owns it until Release. It gets the font and the
  // palette it would inherit as Parent's child.
  ZoomView(QWidget& shown, qreal factor, QWidget* parent = nullptr);
  ~ZoomView() override;

  qreal Factor() const { return ZoomFactor; }
  void SetFactor(qreal factor);
  QWidget* Shown() const { return ShownWidget; }
  // Gives the widget back, hidden and without parent; the view shows nothing after.
  QWidget* Release();

  // The screen pixels on one pixel of Widget: its screen's ratio, times the factor of the zoom
  // view it is shown in, if any.
  static qreal ShownPixelRatio(const QWidget& widget);

 private:
  QGraphicsScene* Scene;
  QGraphicsProxyWidget* Proxy;
  QWidget* ShownWidget;
  qreal ZoomFactor = 1;
};

}  // namespace landlord
