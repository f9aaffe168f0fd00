// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

#include "desktop/RegistryStrings.h"
#include "graphics/PictureNames.h"
#include "window/DisplayTexts.h"
#include "window/LazyPicture.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/PlayAids.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Scales the main window to one of the percentages in kPercents. A choice in the menu goes to
// SetPercent, which stores it and, if it differs from Current, runs Apply; the constructor runs
// Apply too when a size other than 100 was remembered. Apply places the client in or out of a
// ZoomView, scales fonts and redraws pictures, and only then fits the window, since the fit reads
// the new size hint. Fonts are scaled from the ones kept at 100 %, so repeated zooming does not
// add up.
const QString kZoomValueName = QStringLiteral("Zoom");
constexpr int kNormalPercent = 100;

QString KeyPath() {
  return QString::fromStdString(DisplayTexts().RegKeyPath);
}

int IndexOf(int percent) {
  const auto found = std::find(WindowZoom::kPercents.begin(), WindowZoom::kPercents.end(), percent);
  return found == WindowZoom::kPercents.end() ? -1 : static_cast<int>(found - WindowZoom::kPercents.begin());
}

// A font has its size in pixels or in points; pixelSize() is -1 for the latter, so the unit in use
// is the one scaled.
QFont Scaled(QFont font, qreal factor) {
  if (font.pixelSize() > 0)
    font.setPixelSize(qRound(font.pixelSize() * factor));
  else
    font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

}  // namespace

// The menus are made before and after the zoom (the language's is added last), so each is given the
// zoomed font again whenever a menu of the bar opens.
WindowZoom::WindowZoom(MainWindow& window)
    : QObject(&window), Window(window), ClientWidget(window.centralWidget()) {
  for (QAction* bar : Window.menuBar()->actions()) {
    if (bar->menu() == nullptr) continue;
    connect(bar->menu(), &QMenu::aboutToShow, this, [this] {
      if (Current != kNormalPercent) ScaleFonts(Current / 100.0);
    });
  }
  // Without a key path nothing is read, and the window starts at 100 %.
  const int remembered = KeyPath().isEmpty() ? kNormalPercent : Remembered(KeyPath());
  if (remembered == kNormalPercent) return;
  Current = remembered;
  Apply();
}

void WindowZoom::AddSetting(QMenu& settings) {
  QMenu* menu = settings.addMenu(WindowTexts::ZoomMenu());
  auto* group = new QActionGroup(menu);
  for (std::size_t i = 0; i < kPercents.size(); ++i) {
    const int percent = kPercents[i];
    QAction* action =
        menu->addAction(WindowTexts::ZoomName(percent), this, [this, percent] { SetPercent(percent); });
    action->setCheckable(true);
    action->setActionGroup(group);
    action->setChecked(percent == Current);
    zoomActions[i] = action;
  }
}

void WindowZoom::SetPercent(int percent) {
  const int index = IndexOf(percent);
  if (index < 0) return;
  // Keeps the menu in step when the call does not come from it; setChecked does not emit
  // triggered, so it does not come back here.
  if (zoomActions[index] != nullptr) zoomActions[index]->setChecked(true);
  if (!KeyPath().isEmpty()) Remember(KeyPath(), percent);
  if (percent == Current) return;
  Current = percent;
  Apply();
}

void WindowZoom::Apply() {
  const qreal factor = Current / 100.0;
  PlaceClient(factor);
  ScaleFonts(factor);
  RedrawPictures();
  FitWindow();
}

// The client goes into a zoom view and back: taken from the window first, so the window never
// deletes it with the central widget it replaces.
void WindowZoom::PlaceClient(qreal factor) {
  if (Zoomed && Current != kNormalPercent) {
    Zoomed->SetFactor(factor);
    return;
  }
  if (Zoomed) {
    ZoomView* view = Zoomed;
    Window.takeCentralWidget();
    view->Release();
    delete view;
    Window.setCentralWidget(ClientWidget);
    // Moving a widget to another parent hides it, so it must be shown again.
    ClientWidget->show();
    return;
  }
  if (Current == kNormalPercent) return;
  Window.takeCentralWidget();
  auto* view = new ZoomView(*ClientWidget, factor, &Window);
  Window.setCentralWidget(view);
  view->show();
  Zoomed = view;
}

void WindowZoom::ScaleFonts(qreal factor) {
  ScaleFont(*Window.menuBar(), factor);
  for (QMenu* menu : Window.menuBar()->findChildren<QMenu*>())
    ScaleFont(*menu, factor);
  // Kept once, before the first change; reading it later would return the scaled font.
  if (!HintFontKept) {
    HintFont = QToolTip::font();
    HintFontKept = true;
  }
  QToolTip::setFont(factor == 1 ? HintFont : Scaled(HintFont, factor));
}

// The font at 100 % is kept at the widget's first zoom; back at 100 % an inherited font is
// inherited again.
void WindowZoom::ScaleFont(QWidget& widget, qreal factor) {
  auto kept =
      std::find_if(Fonts.begin(), Fonts.end(), [&](const KeptFont& font) { return font.Widget == &widget; });
  if (kept == Fonts.end()) {
    if (factor == 1) return;
    // WA_SetFont tells whether the widget had a font of its own. If not, a default QFont at 100 %
    // lets it inherit again.
    Fonts.push_back({&widget, widget.font(), widget.testAttribute(Qt::WA_SetFont)});
    // push_back may move the storage, so the iterator is taken again.
    kept = Fonts.end() - 1;
  }
  if (factor != 1)
    widget.setFont(Scaled(kept->Font, factor));
  else
    widget.setFont(kept->Own ? kept->Font : QFont());
}

// The badges', buttons' and helps' pictures, drawn for the ratio they are now shown at.
void WindowZoom::RedrawPictures() {
  const qreal zoom = Current / 100.0;
  for (LazyPicture* picture : ClientWidget->findChildren<LazyPicture*>())
    picture->DrawFor(zoom);
  for (PictureButton* button : ClientWidget->findChildren<PictureButton*>()) {
    button->SetBitmapUp(WindowPicture(kButtonUpPicture, zoom));
    button->SetBitmapDown(WindowPicture(kButtonDownPicture, zoom));
  }
  Window.playAids->RedrawPictures();
}

// The window takes the size its new client asks for and, when shown, stays on its screen.
void WindowZoom::FitWindow() {
  Window.setMinimumSize(0, 0);
  Window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (QLayout* layout = Window.layout()) {
    // Drops the layout's cached size, so that sizeHint() below answers for the new client.
    layout->invalidate();
    layout->activate();
  }
  Window.setFixedSize(Window.sizeHint());
  QScreen* screen = Window.screen();
  if (!Window.isVisible() || screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = Window.frameGeometry();
  // right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a frame 1200 wide
  // at 900 moves to 720; one 2000 wide would have its limit at -80, so the inner max holds it at
  // 0.
  const int left = std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - frame.width()));
  const int top = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
  if (QPoint(left, top) != frame.topLeft()) Window.move(left, top);
}

int WindowZoom::Remembered(const QString& keyPath) {
  // toInt() gives 0 for text that is no number; a result not in kPercents falls back to 100 below.
  const int percent = ReadRegString(keyPath, kZoomValueName).toInt();
  return IndexOf(percent) < 0 ? kNormalPercent : percent;
}

bool WindowZoom::Remember(const QString& keyPath, int percent) {
  return WriteRegString(keyPath, kZoomValueName, QString::number(percent));
}

}  // namespace landlord
