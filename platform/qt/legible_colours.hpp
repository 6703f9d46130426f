// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Colours that read on whatever grounds the theme gives, each chosen from a short fixed list by the
// contrast ratio of the Web Content Accessibility Guidelines.
#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <functional>

class QAbstractButton;
class QWidget;

namespace platform {

// Calls `apply` now and again after every change of the widget's palette, as when the desktop
// switches between light and dark while the program runs.
void OnEveryPalette(QWidget& widget, const std::function<void()>& apply);

// Text in a colour of the design's own (the red heading) on the window's ground: the colour where
// it reads as bold text, elsewhere a lighter or darker shade, in each of the palette's groups.
void KeepInkLegible(QWidget& widget, const QColor& designed);

// Keeps the button's picture (the style's where the button has none) where some of it reads on the
// ground as a mark; elsewhere draws its shape in the ink given, as desktops draw symbolic icons.
void KeepPictureLegible(QAbstractButton& button, QStyle::StandardPixmap picture,
                        const QColor& ground, const QColor& ink);

// Whether text in the ink reads on the ground.
bool ReadsAsText(const QColor& ink, const QColor& ground);
// The red that circles today on a cell of the colour given.
QColor CircleInk(const QColor& cell);
// The calendar's digits in a colour of their own (Qt's red weekends): the colour where they read,
// and elsewhere the first shade of it that does, darker on a light ground, lighter on a dark one.
QColor DigitInk(const QColor& designed, const QColor& ground);

// The theme's colours with the two a month calendar writes on made legible (see the definition).
QPalette WithLegibleCalendarColours(QPalette colours, const QPalette& theme);

}  // namespace platform
