// SPDX-License-Identifier: GPL-3.0-or-later
// TableView: the table, one scene pixel to one screen pixel.
//
// The scene is laid out in the table's own coordinates (576 × 442 at the origin), so every position
// the seats compute is where the card appears. The view paints the table surface and, while
// DisplayFontPicture is set, the title picture centred at top 61; it owns the scene and the cards'
// stage. A double click on the bare table (not on a card) is reported.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <memory>

#include "graphics/QtCardStage.h"

namespace landlord {

class TableView final : public QGraphicsView {
  Q_OBJECT

 public:
  static constexpr int kTableWidth = 576;
  static constexpr int kTableHeight = 442;
  static constexpr int kTitleTop = 61;

  explicit TableView(QWidget* parent = nullptr);
  ~TableView() override;

  QGraphicsScene& TableScene() const { return *SceneObject; }
  QtCardStage& Stage() const { return *CardStage; }
  // Where a point of the table lies on Ancestor, a widget the view stands on (at any depth).
  QPoint TablePointOn(const QWidget& ancestor, int x, int y) const;
  bool DisplayFontPicture() const { return ShowTitle; }
  void SetDisplayFontPicture(bool display);
  // Paints the table and its cards into Painter, their pictures drawn for the ratio it paints at
  // (PaintingRatio: its device's pixel ratio times any scaling of its transformation).
  void RenderTable(QPainter& painter);

 signals:
  void DoubleClicked();

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QGraphicsScene* SceneObject;
  std::unique_ptr<QtCardStage> CardStage;
  bool ShowTitle = true;
};

// A view that shows its scene as it is: no frame, no scroll bars, the scene's origin at the view's
// top left, and neither a transformation nor a resize moving it.
void ShowSceneAsIs(QGraphicsView& view);

// Paints the table surface and, when asked, the title picture, in table coordinates.
void PaintTableBackground(QPainter& painter, bool displayFontPicture);

}  // namespace landlord
