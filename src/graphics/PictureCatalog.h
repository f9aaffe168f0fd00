// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the program by name: its logical size and the code that draws it.
//
// Pictures are drawn, never loaded: each is rendered for the device pixel ratio it is shown at, so a
// 2× screen gets a picture drawn at twice the pixels instead of a blurred enlargement.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace landlord {

// The logical size of a named picture; an invalid size for an unknown name.
QSize PictureSize(const QString& name);
// Draws the named picture at the given device pixel ratio; a null image for an unknown name.
QImage RenderPicture(const QString& name, qreal devicePixelRatio);
// The 55 card pictures in deck order: "C1" .. "O4", "P1", "Q1", then "BACK".
QStringList CardPictureNames();

}  // namespace landlord
