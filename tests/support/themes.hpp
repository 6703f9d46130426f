// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Themes to switch the application to, and how legible what is painted then reads, by the contrast
// ratio of the Web Content Accessibility Guidelines as computed here, apart from the program's.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// What text needs at least; bold text and marks need less.
inline constexpr double kReadsAsText = 4.5;
inline constexpr double kReadsAsMark = 3.0;

// From 1 (the same colour) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// A dark theme, as desktops switch to at night: light text on dark grounds.
QPalette DarkPalette();

// The strongest contrast of any pixel of the area against the colour at its top-left corner: the
// contrast of the text in it, where the corner shows the background.
double StrongestContrast(const QImage& image, const QRect& area);

// The colour of that strongest pixel: the ink of the text.
QColor StrongestInk(const QImage& image, const QRect& area);
