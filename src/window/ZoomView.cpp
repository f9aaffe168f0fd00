// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QtMath>

#include "graphics/TableView.h"

namespace landlord {

ZoomView::ZoomView(QWidget& shown, qreal factor, QWidget* parent)
    : QGraphicsView(parent), Scene(new QGraphicsScene(this)), Proxy(nullptr), ShownWidget(&shown) {
  setScene(Scene);
  ShowSceneAsIs(*this);
  // The proxy hands the widget its font and palette: the parent's, as the widget had them as a child.
  Proxy = new QGraphicsProxyWidget;
  Proxy->setFont(font());
  Proxy->setPalette(palette());
  Proxy->setWidget(&shown);
  Proxy->setPos(0, 0);  // the widget's place in its last parent means nothing here
  Scene->addItem(Proxy);
  // Where a fractional factor leaves part of a pixel beside the widget.
  setBackgroundBrush(palette().window());
  Scene->setSceneRect(QRectF(QPointF(0, 0), shown.size()));
  setSceneRect(Scene->sceneRect());
  SetFactor(factor);
}

// The widget, if still shown, goes with the scene's proxy.
ZoomView::~ZoomView() = default;

void ZoomView::SetFactor(qreal factor) {
  ZoomFactor = factor;
  setTransform(QTransform::fromScale(factor, factor));
  const QSizeF shown = sceneRect().size() * factor;
  setFixedSize(qCeil(shown.width()), qCeil(shown.height()));
}

QWidget* ZoomView::Release() {
  QWidget* shown = ShownWidget;
  if (shown == nullptr) return nullptr;
  ShownWidget = nullptr;
  shown->hide();
  Proxy->setWidget(nullptr);
  delete Proxy;
  Proxy = nullptr;
  return shown;
}

qreal ZoomView::ShownPixelRatio(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  const QGraphicsProxyWidget* proxy = widget.window()->graphicsProxyWidget();
  if (proxy == nullptr || proxy->scene() == nullptr) return ratio;
  for (const QGraphicsView* view : proxy->scene()->views())
    if (const auto* zoom = qobject_cast<const ZoomView*>(view))
      return zoom->devicePixelRatioF() * zoom->Factor();
  return ratio;
}

}  // namespace landlord
