// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PictureCatalog.h"

#include <QPainter>
#include <QtMath>
#include <functional>

#include "graphics/CardBack.h"
#include "graphics/CardFace.h"
#include "graphics/PictureNames.h"
#include "graphics/TablePictures.h"
#include "rules/Card.h"
#include "rules/CardValue.h"

namespace landlord {
namespace {

// Resolves a picture name to a logical size and a paint function, and paints it into a transparent
// image on request. PictureSize and RenderPicture both go through FindPicture, so they agree on
// which names exist and how large each is. An entry with an empty Paint stands for an unknown
// name. No image is kept here: a repeated RenderPicture call paints again.
struct PictureEntry {
  QSize Size;
  std::function<void(QPainter&)> Paint;
};

// A card face name: the letter 'B' + value, then the suit digit (jokers only with suit 1).
bool ParseFaceName(const QString& name, int& value, int& suit) {
  if (name.size() != 2) return false;
  // "C1" gives value 1 and suit 1, "O4" gives 13 and 4. Characters outside the scheme yield
  // numbers that the range check below rejects.
  value = name[0].unicode() - 'B';
  suit = name[1].unicode() - '0';
  if (value < kLowestValue || value > kHighestValue || suit < kSpades || suit > kDiamonds) return false;
  return value <= kTwoValue || suit == kSpades;
}

PictureEntry FindPicture(const QString& name) {
  const QSize card(kCardWidth, kCardHeight);
  int value = 0;
  int suit = 0;
  // The lambda copies value and suit, so the entry stays usable after this function's locals are
  // gone.
  if (ParseFaceName(name, value, suit)) return {card, [=](QPainter& p) { PaintCardFace(p, value, suit); }};
  if (name == kBackPicture) return {card, PaintCardBack};
  if (name == kTablePicture) return {kTablePictureSize, PaintTableSurface};
  if (name == kTitlePicture) return {kTitlePictureSize, PaintTitle};
  if (name == kLandlordBadgePicture) return {kLandlordBadgeSize, PaintLandlordBadge};
  if (name == kPassBadgePicture) return {kPassBadgeSize, PaintPassBadge};
  if (name == kButtonUpPicture) return {kButtonPictureSize, [](QPainter& p) { PaintButton(p, false); }};
  if (name == kButtonDownPicture) return {kButtonPictureSize, [](QPainter& p) { PaintButton(p, true); }};
  if (name == kAboutLogoPicture) return {kAboutLogoSize, PaintAboutLogo};
  return {};
}

}  // namespace

QSize PictureSize(const QString& name) {
  return FindPicture(name).Size;
}

QImage RenderPicture(const QString& name, qreal devicePixelRatio) {
  const PictureEntry entry = FindPicture(name);
  if (!entry.Paint) return {};
  // Rounding up keeps a fractional edge inside the image: 50 × 26 at ratio 1.25 is 62.5 × 32.5, so
  // 63 × 33 pixels.
  const QSize pixels(qCeil(entry.Size.width() * devicePixelRatio),
                     qCeil(entry.Size.height() * devicePixelRatio));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is opened, so that the paint functions work in logical units at any
  // ratio.
  image.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds uninitialised pixels, which would show wherever the picture leaves gaps.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  entry.Paint(painter);
  return image;
}

QStringList CardPictureNames() {
  QStringList names;
  for (int value = kLowestValue; value <= kTwoValue; ++value) {
    for (int suit = kSpades; suit <= kDiamonds; ++suit)
      names << QString::fromStdString(PictureName(value, suit));
  }
  names << QString::fromStdString(PictureName(kSmallJoker, kSpades))
        << QString::fromStdString(PictureName(kBigJoker, kSpades)) << kBackPicture;
  return names;
}

}  // namespace landlord
