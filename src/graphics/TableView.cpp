// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/TableView.h"

#include <QMouseEvent>

#include "graphics/PaintingRatio.h"
#include "graphics/PictureCache.h"
#include "graphics/PictureNames.h"

namespace landlord {
namespace {

// Where no picture lies.
const QColor kTableFill{0, 128, 128};

}  // namespace

// Serves both the view's own background and RenderTable, so the two look alike. The pictures are
// fetched for the painter's ratio.
void PaintTableBackground(QPainter& painter, bool displayFontPicture) {
  const QRectF table(0, 0, TableView::kTableWidth, TableView::kTableHeight);
  const qreal ratio = PaintingRatio(painter);
  painter.fillRect(table, kTableFill);
  painter.save();
  // The surface picture is 580 × 445, larger than the 576 × 442 table, so its right and bottom
  // edges are cut off here.
  painter.setClipRect(table);
  painter.drawImage(QPointF(0, 0), PictureCache::Instance().Picture(kTablePicture, ratio));
  if (displayFontPicture) {
    const QImage& title = PictureCache::Instance().Picture(kTitlePicture, ratio);
    // The logical width is needed, since the pixel width grows with the ratio. At ratio 1 the left
    // edge is (576 - 281) / 2 = 147.5.
    const double left = (TableView::kTableWidth - title.deviceIndependentSize().width()) / 2;
    painter.drawImage(QPointF(left, TableView::kTitleTop), title);
  }
  painter.restore();
}

// The stage takes a reference to the scene, so SceneObject must stay declared before CardStage in
// the class. The view owns the scene as its parent.
TableView::TableView(QWidget* parent)
    : QGraphicsView(parent),
      SceneObject(new QGraphicsScene(0, 0, kTableWidth, kTableHeight, this)),
      CardStage(std::make_unique<QtCardStage>(*SceneObject)) {
  setScene(SceneObject);
  setSceneRect(0, 0, kTableWidth, kTableHeight);
  setFixedSize(kTableWidth, kTableHeight);
  ShowSceneAsIs(*this);
}

QPoint TableView::TablePointOn(const QWidget& ancestor, int x, int y) const {
  // mapFromScene yields viewport coordinates, so the mapping starts from the viewport and not from
  // the view.
  return viewport()->mapTo(&ancestor, mapFromScene(QPointF(x, y)));
}

void ShowSceneAsIs(QGraphicsView& view) {
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view.setTransformationAnchor(QGraphicsView::NoAnchor);
  view.setResizeAnchor(QGraphicsView::NoAnchor);
}

// The stage goes first: it removes its sprites from the scene that is still alive.
TableView::~TableView() {
  CardStage.reset();
}

void TableView::SetDisplayFontPicture(bool display) {
  if (ShowTitle == display) return;
  ShowTitle = display;
  // A background cached by the view would otherwise still show the old title state after the
  // repaint.
  resetCachedContent();
  viewport()->update();
}

void TableView::RenderTable(QPainter& painter) {
  PaintTableBackground(painter, ShowTitle);
  const QRectF table(0, 0, kTableWidth, kTableHeight);
  // Rendering the scene directly does not call the view's drawBackground, hence the background is
  // painted first. Equal source and target rectangles keep the cards at their table coordinates.
  SceneObject->render(&painter, table, table);
}

void TableView::drawBackground(QPainter* painter, const QRectF&) {
  PaintTableBackground(*painter, ShowTitle);
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only a left double click that hits no item is reported; the rest goes to the base class, which
  // passes it on to the scene.
  if (event->button() == Qt::LeftButton && !itemAt(event->position().toPoint())) {
    emit DoubleClicked();
    return;
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}

}  // namespace landlord
