// Colours that read on whatever grounds the theme gives, each chosen from a short fixed list by the
// contrast ratio of the Web Content Accessibility Guidelines.
#pragma once

#include <QColor>
#include <QPalette>
#include <functional>

class QWidget;

namespace platform {

// Calls `apply` now and again after every change of the widget's palette, as when the desktop
// switches between light and dark while the program runs.
void OnEveryPalette(QWidget& widget, const std::function<void()>& apply);

// Text in a colour of the design's own (the red heading) on the window's ground: the designed
// colour where it reads at 3:1, as bold text must; elsewhere a fixed lighter or darker shade of it,
// whichever reads better. Chosen for each of the palette's groups (an inactive window is drawn in
// the inactive one), on every palette.
void KeepInkLegible(QWidget& widget, const QColor& designed);

// The red that circles today on a cell of the colour given.
QColor CircleInk(const QColor& cell);

// The theme's colours with the two a month calendar writes on made legible (see the definition).
QPalette WithLegibleCalendarColours(QPalette colours, const QPalette& theme);

}  // namespace platform
