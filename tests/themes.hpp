// Themes to switch the application to, and how legible what is painted then reads.
#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>

// A dark theme, as desktops switch to at night: light text on dark grounds.
QPalette DarkPalette();

// The strongest contrast of any pixel of the area against the colour at its top-left corner: the
// contrast of the text in it, where the corner shows the background.
double StrongestContrast(const QImage& image, const QRect& area);
