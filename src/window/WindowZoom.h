// SPDX-License-Identifier: GPL-3.0-or-later
// WindowZoom: the main window shown at 100 %, 150 % or 200 %, chosen in the settings menu and
// remembered in the settings.
//
// At 100 % the window is left as it is made. Any other zoom puts the window's client (the table with
// everything laid over it and the status bar) into a ZoomView, so every widget keeps its table
// coordinates and only looks larger, and the game goes on undisturbed: the zoom touches no timer and
// no slide. The menu bar, its menus and the hints get fonts scaled alike; the pictures on labels and
// buttons are drawn again for the zoomed pixel ratio, while the card sprites and the table pick theirs
// as they paint. The window takes its new fixed size and is kept on its screen.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "window/ZoomView.h"

class QAction;
class QMenu;
class QWidget;

namespace landlord {

class MainWindow;

class WindowZoom : public QObject {
 public:
  static constexpr std::array<int, 3> kPercents = {100, 150, 200};

  explicit WindowZoom(MainWindow& window);

  // The submenu of the settings menu, with the remembered zoom checked.
  void AddSetting(QMenu& settings);
  int Percent() const { return Current; }
  // Shows the window at Percent (one of kPercents) and remembers it.
  void SetPercent(int percent);
  // The zoom view while the window is zoomed; null at 100 %.
  ZoomView* View() const { return Zoomed.data(); }
  QWidget* Client() const { return ClientWidget; }

  // The zoom remembered under the settings key path; 100 when none or an unknown one is.
  static int Remembered(const QString& keyPath);
  static bool Remember(const QString& keyPath, int percent);

  std::array<QAction*, 3> zoomActions{};  // by kPercents

 private:
  // A widget's font as it was at 100 %, whether its own or inherited.
  struct KeptFont {
    QPointer<QWidget> Widget;
    QFont Font;
    bool Own = false;
  };

  void Apply();
  void PlaceClient(qreal factor);
  void ScaleFonts(qreal factor);
  void ScaleFont(QWidget& widget, qreal factor);
  void RedrawPictures();
  void FitWindow();

  MainWindow& Window;
  QWidget* ClientWidget;
  QPointer<ZoomView> Zoomed;
  int Current = 100;
  std::vector<KeptFont> Fonts;
  QFont HintFont;
  bool HintFontKept = false;
};

}  // namespace landlord
