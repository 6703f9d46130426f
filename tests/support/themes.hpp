// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Themes to switch the application to, and how legible what is painted then reads, by the contrast
// ratio of the Web Content Accessibility Guidelines as computed here, apart from the program's.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// What text needs at least, and the guidelines' enhanced level; bold text and marks need less.
inline constexpr double kReadsAsText = 4.5;
inline constexpr double kReadsEnhanced = 7.0;
inline constexpr double kReadsAsMark = 3.0;

// From 1 (the same colour) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// A dark theme, as desktops switch to at night: light text on dark grounds.
QPalette DarkPalette();

// How the text or the mark painted in an area reads against its own ground: the ground of each row
// is the colour most of the row has (a gradient changes it from row to row), and the ink the pixel
// of strongest contrast to its row's ground, leaving out the lines that run through the whole area
// (a frame, or the edge of what lies beside), which no text or mark draws: a line across is its
// rows' own ground, and a line down is left out.
struct Ink {
  QColor ink, ground;
  double contrast;  // 1 where nothing stands out from the ground
};
Ink InkOn(const QImage& image, const QRect& area);
