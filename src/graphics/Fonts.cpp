// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/Fonts.h"

#include <QPalette>
#include <QStringList>
#include <QToolTip>

namespace landlord {
namespace {

// The size is in pixels, not points, so it does not depend on the screen's resolution setting. The
// style hint guides Qt's choice when none of the listed families is installed.
QFont FontOf(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QFont SongFont(int pixelSize) {
  static const QStringList families{"AR PL UMing CN",    "Noto Serif CJK SC",   "Noto Sans CJK SC",
                                    "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Droid Sans Fallback"};
  return FontOf(families, QFont::Serif, pixelSize);
}

// Without the Kai face the list goes on with the families of SongFont, in nearly the same order.
QFont KaiFont(int pixelSize) {
  static const QStringList families{"AR PL UKai CN",      "AR PL UMing CN",    "Noto Serif CJK SC",
                                    "Noto Sans CJK SC",   "WenQuanYi Zen Hei", "WenQuanYi Micro Hei",
                                    "Droid Sans Fallback"};
  return FontOf(families, QFont::Serif, pixelSize);
}

QFont IndexFont(int pixelSize) {
  static const QStringList families{"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
  QFont font = FontOf(families, QFont::SansSerif, pixelSize);
  font.setBold(true);
  return font;
}

// Sets the tooltip roles and the plain window roles alike, since widget styles differ in which
// pair they paint a tooltip from. Both setters work on the whole application, so the application
// object must exist first.
void ApplyHintStyle() {
  QPalette palette = QToolTip::palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::ToolTipBase, kHintBackground);
    palette.setColor(group, QPalette::ToolTipText, kHintText);
    palette.setColor(group, QPalette::Window, kHintBackground);
    palette.setColor(group, QPalette::WindowText, kHintText);
  }
  QToolTip::setPalette(palette);
  QToolTip::setFont(SongFont(kHintFontPixels));
}

}  // namespace landlord
