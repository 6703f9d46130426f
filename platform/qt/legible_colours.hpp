// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Colours that read on the grounds the theme gives, by the contrast ratios of WCAG.
#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <functional>

class QAbstractButton;
class QWidget;

namespace platform {

// Calls `apply` now and after every change of the widget's palette (a theme switched to dark).
void OnEveryPalette(QWidget& widget, const std::function<void()>& apply);

// Text in a colour of the design's own (the red heading), or a shade of it that reads as bold text.
void KeepInkLegible(QWidget& widget, const QColor& designed);

// Keeps the button's picture where it reads as a mark; elsewhere draws its shape in the ink given.
void KeepPictureLegible(QAbstractButton& button, QStyle::StandardPixmap picture,
                        const QColor& ground, const QColor& ink);

// Whether text in the ink reads on the ground.
bool ReadsAsText(const QColor& ink, const QColor& ground);
// The red that circles today on a cell of the colour given.
QColor CircleInk(const QColor& cell);
// Digits in a colour of their own (Qt's red weekends), or the first shade of it that reads.
QColor DigitInk(const QColor& designed, const QColor& ground);

// The theme's colours with the two a month calendar writes on made legible.
QPalette WithLegibleCalendarColours(QPalette colours, const QPalette& theme);

}  // namespace platform
