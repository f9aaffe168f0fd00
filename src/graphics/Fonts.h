// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two Chinese type faces, and the look of its hints.
//
// Texts on the table are set in a Song (Ming) face, the title in a Kai face. Each font names a list
// of families, best first, so that the table still shows real glyphs on a machine without the
// preferred fonts; Qt falls back to any installed face with the glyphs after the list.
#pragma once

#include <QColor>
#include <QFont>

namespace landlord {

QFont SongFont(int pixelSize);
QFont KaiFont(int pixelSize);
// A plain Latin face for the card indexes and other Latin texts drawn into pictures.
QFont IndexFont(int pixelSize);

inline constexpr int kHintFontPixels = 21;
inline const QColor kHintBackground{128, 128, 128};
inline const QColor kHintText{0, 255, 0};

// Every hint of the program: lime Song text on grey. Applies to all tooltips of the application.
void ApplyHintStyle();

}  // namespace landlord
