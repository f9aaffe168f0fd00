// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-contact-sheet [folder]: renders the card pictures and a dealt table at 1× and 2× into PNG
// files, by default into contact-sheet/ of the build folder.
#include "graphics/ContactSheet.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

#include "graphics/Fonts.h"
#include "graphics/PictureCache.h"
#include "graphics/PictureCatalog.h"
#include "graphics/PictureNames.h"
#include "graphics/ProgramIcon.h"
#include "rules/Card.h"
#include "rules/CardValue.h"

namespace landlord {
namespace {

// Renders sample sheets of the program's pictures off screen and saves them as PNG files. The main
// function prepares the platform and the folder, then renders and saves four sheets for each pixel
// ratio. Layout is in logical units throughout: images are allocated at size times ratio and told
// their ratio, so the same coordinates serve both. The card sheet is drawn on a canvas taller than
// needed and cropped to the height its layout reports.
constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kGridColumns = 13;
constexpr int kFanStep = 15;
constexpr int kFaceUpColumnStep = 16;
constexpr int kFaceDownColumnStep = 12;
constexpr int kLabelHeight = 18;
// Thirteen cards and twelve gaps between two margins: 24 + 923 + 72 = 1019.
constexpr int kSheetWidth = 2 * kMargin + kGridColumns * kCardWidth + (kGridColumns - 1) * kGap;

QString FaceName(int value, int suit) {
  return QString::fromStdString(PictureName(value, suit));
}

// A sorted hand as a player holds it, mixing suits and both jokers.
const QStringList kMixedHand{"C2", "C3", "D1", "E4", "G2", "H1", "J4", "J1",
                             "K2", "L3", "M4", "N2", "O1", "O4", "P1", "Q1"};

class SheetPainter {
 public:
  SheetPainter(QPainter& painter, qreal ratio) : Painter(painter), Ratio(ratio) {}

  void Card(const QString& name, double x, double y) {
    Painter.drawImage(QPointF(x, y), PictureCache::Instance().Picture(name, Ratio));
  }
  void Label(const QString& text, double x, double y) {
    Painter.setPen(Qt::white);
    Painter.setFont(IndexFont(12));
    // Text is placed by its baseline, so the offset lets callers pass the top of the label.
    Painter.drawText(QPointF(x, y + 13), text);
  }
  void Fan(const QStringList& names, double x, double y) {
    // Later cards cover earlier ones, leaving a strip of each visible and the last card whole.
    // Thirteen cards take 12 * 15 + 71 = 251.
    for (int i = 0; i < names.size(); ++i)
      Card(names[i], x + i * kFanStep, y);
  }
  void Column(const QStringList& names, double x, double y, int step) {
    for (int i = 0; i < names.size(); ++i)
      Card(names[i], x, y + i * step);
  }

 private:
  QPainter& Painter;
  qreal Ratio;
};

QStringList SuitRow(int suit) {
  QStringList names;
  for (int value = kLowestValue; value <= kTwoValue; ++value)
    names << FaceName(value, suit);
  return names;
}

// The grid of all pictures, then fans, then columns. Returns the height used.
int PaintCardSheet(SheetPainter& sheet) {
  const QStringList names = CardPictureNames();
  sheet.Label("All 55 pictures", kMargin, kMargin);
  const int gridTop = kMargin + kLabelHeight;
  for (int i = 0; i < names.size(); ++i) {
    // The first 52 names fill the grid column by column, four to a column: name 5 goes to column
    // 1, row 1. The last three go in a fifth row, at columns 0 to 2. This relies on the list's
    // order, with the four suits of a rank side by side and the jokers and back at the end.
    const int column = i < 52 ? i / 4 : i - 52;
    const int row = i < 52 ? i % 4 : 4;
    sheet.Card(names[i], kMargin + column * (kCardWidth + kGap), gridTop + row * (kCardHeight + kGap));
  }
  // Below five rows of cards: 30 + 5 * 102 + 6 = 546.
  const int fanTop = gridTop + 5 * (kCardHeight + kGap) + kGap;
  sheet.Label("Fanned, 15-pixel strips", kMargin, fanTop);
  // Room for a fan of 17 cards and a double gap, 240 + 71 + 12 = 323, so the 13-card and 16-card
  // fans can't run into their neighbour.
  const int fanWidth = 16 * kFanStep + kCardWidth + 2 * kGap;
  for (int suit = kSpades; suit <= kDiamonds; ++suit) {
    // Two fans to a row: suits 1 and 2 share the first, 3 and 4 the second.
    const int row = (suit - 1) / 2;
    sheet.Fan(SuitRow(suit), kMargin + ((suit - 1) % 2) * fanWidth,
              fanTop + kLabelHeight + row * (kCardHeight + kGap));
  }
  const int mixedTop = fanTop + kLabelHeight + 2 * (kCardHeight + kGap);
  sheet.Fan(kMixedHand, kMargin, mixedTop);
  sheet.Fan({"BACK", "BACK", "BACK", "P1", "Q1", "K1", "K2"}, kMargin + fanWidth, mixedTop);
  const int columnsLeft = kMargin + 2 * fanWidth + kGap;
  sheet.Label("Side hands, 16- and 12-pixel strips", columnsLeft, fanTop);
  const int columnTop = fanTop + kLabelHeight;
  // The mixed hand is split after eight cards over two columns. The first also gets both jokers,
  // to show them in a side strip.
  const QStringList mixedColumn = kMixedHand.mid(0, 8) + QStringList{"P1", "Q1"};
  sheet.Column(mixedColumn, columnsLeft, columnTop, kFaceUpColumnStep);
  sheet.Column(kMixedHand.mid(8), columnsLeft + kCardWidth + kGap, columnTop, kFaceUpColumnStep);
  sheet.Column(QStringList(17, "BACK"), columnsLeft + 2 * (kCardWidth + kGap), columnTop,
               kFaceDownColumnStep);
  // The sheet ends below whichever reaches lower, the mixed fan or the column of 17 backs: max(768
  // + 96, 564 + 192 + 96) + 12 = 876. A block added to the layout must be counted here, or the
  // crop cuts it off.
  return std::max(mixedTop + kCardHeight, columnTop + 16 * kFaceDownColumnStep + kCardHeight) + kMargin;
}

}  // namespace

QImage RenderPictureSheet(qreal devicePixelRatio) {
  const QStringList names{kTitlePicture,    kLandlordBadgePicture, kPassBadgePicture,
                          kButtonUpPicture, kButtonDownPicture,    kAboutLogoPicture};
  constexpr QSize kSheet(640, 150);
  // At ratio 2 the 640 by 150 sheet takes 1280 by 300 pixels.
  QImage image(kSheet * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(QColor(20, 90, 50));
  QPainter painter(&image);
  painter.drawImage(QPointF(0, 0), PictureCache::Instance().Picture(kTablePicture, devicePixelRatio));
  double x = kMargin;
  double y = kMargin;
  for (const QString& name : names) {
    const QSize size = PictureSize(name);
    // Starts a new row when the picture would cross the right margin. The row step is fixed, so it
    // doesn't adapt to taller pictures.
    if (x + size.width() > kSheet.width() - kMargin) {
      x = kMargin;
      y += 70;
    }
    painter.drawImage(QPointF(x, y), PictureCache::Instance().Picture(name, devicePixelRatio));
    x += size.width() + 2 * kGap;
  }
  for (const int size : {16, 24, 32, 48, 64}) {
    // The icon is rendered at its final pixel count and drawn into a logical square, so size 16 at
    // ratio 2 uses a 32-pixel icon and stays sharp. The icons continue the last row and don't
    // wrap.
    painter.drawImage(QRectF(x, y, size, size), RenderIcon(qRound(size * devicePixelRatio)));
    x += size + kGap;
  }
  painter.end();
  return image;
}

// The file format follows from the name's extension. A failure is printed and returned, not
// thrown, so the caller can go on with the next sheet.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  const bool saved = image.save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(QDir::toNativeSeparators(path)));
  return saved;
}

QImage RenderCardSheet(qreal devicePixelRatio) {
  // Must stay above the height PaintCardSheet returns, now 876, since anything drawn lower is
  // lost.
  constexpr int kSheetHeight = 1000;
  QImage image(QSize(kSheetWidth, kSheetHeight) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(QColor(20, 90, 50));
  QPainter painter(&image);
  SheetPainter sheet(painter, devicePixelRatio);
  const int used = PaintCardSheet(sheet);
  painter.end();
  // Copying works in device pixels, so the logical height is scaled first: 876 becomes 1752 at
  // ratio 2.
  return image.copy(0, 0, image.width(), qRound(used * devicePixelRatio));
}

}  // namespace landlord

int main(int argc, char** argv) {
  // A contact sheet needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform has to be chosen before this, because Qt loads its platform plugin while the
  // application object is constructed. A value already set in the environment is kept. The default
  // folder below needs the object too, as it starts from the program's directory.
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QCoreApplication::applicationDirPath() + "/../contact-sheet";
  QDir dir;
  // Creates missing parent folders and succeeds if the folder is already there. On failure the
  // program stops before rendering anything.
  if (!dir.mkpath(folder)) return 1;
  const QDir out(QDir(folder).absolutePath());
  bool ok = true;
  for (const int ratio : {1, 2}) {
    const QString suffix = QString("@%1x.png").arg(ratio);
    // The compound assignment doesn't short-circuit, so the remaining sheets are still rendered
    // and saved after one fails, and a single failure makes the exit code 1.
    ok &= landlord::Save(landlord::RenderCardSheet(ratio), out, "cards" + suffix);
    ok &= landlord::Save(landlord::RenderDealtTable(ratio, false), out, "table" + suffix);
    ok &= landlord::Save(landlord::RenderDealtTable(ratio, true), out, "table-open" + suffix);
    ok &= landlord::Save(landlord::RenderPictureSheet(ratio), out, "pictures" + suffix);
  }
  return ok ? 0 : 1;
}
