// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// How legible the shown main window reads, measured from the pixels painted: each text against the
// ground it stands on.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QTableView;

struct Reading {
  std::string what;
  double contrast;
  double wanted;  // text 4.5:1; the heading 3:1 in its designed red, as bold text, 4.5:1 otherwise
};

// Every text of the window: the controls' (inside their frames, where the text stands on the
// control's own ground), the calendar's month and year and its month arrows on its bar, every
// day's name and day its table shows whole, and its line of today.
std::vector<Reading> ReadEveryText(QWidget* window);

// Each cell of a calendar's table of days that the table shows whole, day names first: what it
// holds and where it lies in `into`.
struct ShownCell {
  QString text;
  QRect area;
};
std::vector<ShownCell> ShownCells(const QTableView* days, const QWidget* into);

// The picture on Salir, against the button's ground: a mark wants 3:1.
Reading ReadSalirsPicture(QWidget* window);

// How an empty box painted at `box` in `image` can be found: the stronger of its fill's contrast
// to the ground just outside it and its edge's, the pixel of its outline standing out most.
double EmptyBoxShows(const QImage& image, const QRect& box);
