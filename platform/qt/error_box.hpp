// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The default error display: a modal box with the error icon, the application's title and one
// button, that shows the whole of a message of any length, left to right.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// A box can show a few lines, not a megabyte: a longer message keeps its beginning and its end,
// which say what failed and why, and loses its middle (a pasted text, for instance) to one "…".
inline constexpr qsizetype kLongestMessageShown = 600;

// What the box shows of a quoted text (a paste, say): at most this many lines' worth, its middle
// given up to one "…", and no word wider than the box. Enough to recognise the text; never a box
// taller than a small screen.
inline constexpr int kMostQuotedLines = 6;

void ShowErrorBox(const QString& title, const QString& message, QWidget* parent);

}  // namespace platform
