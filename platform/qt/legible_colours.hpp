// Colours that read on whatever grounds the theme gives, each chosen from a short fixed list by the
// contrast ratio of the Web Content Accessibility Guidelines, from 1 (the same) to 21 (black on
// white). Text wants at least 4.5; bold text and marks 3.
#pragma once

#include <QColor>
#include <QPalette>
#include <functional>

class QWidget;

namespace platform {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

double ContrastRatio(const QColor& a, const QColor& b);

// Calls `apply` now and again after every change of the widget's palette, as when the desktop
// switches between light and dark while the program runs.
void OnEveryPalette(QWidget& widget, const std::function<void()>& apply);

// Text in a colour of the design's own (the red heading) on the window's ground: the designed
// colour wherever it reads at kMarkContrast, otherwise a fixed lighter shade of it on a dark ground
// and a fixed darker one on a light ground. Chosen for each of the palette's groups (a window that
// is not active is drawn in the inactive one), on every palette.
void KeepInkLegible(QWidget& widget, const QColor& designed);

// The red that circles today on a cell of the colour given.
QColor CircleInk(const QColor& cell);

// The theme's colours with the two a month calendar writes on made legible (see the definition).
QPalette WithLegibleCalendarColours(QPalette colours, const QPalette& theme);

}  // namespace platform
