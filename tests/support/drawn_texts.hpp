// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The texts a widget draws, and where: its painting recorded by a paint engine of the tests' own
// that keeps every piece of text handed to it, so that a test reads what is drawn on screen, not
// what the code means to draw.
#pragma once

#include <QCalendarWidget>
#include <QRectF>
#include <QString>
#include <vector>

struct DrawnText {
  QString text;
  QRectF
      box;  // in the widget's coordinates: its advance across, its ascent and descent up and down
};

// What the widget and its children draw when painted whole.
std::vector<DrawnText> DrawnTexts(QWidget* widget);

// The day names drawn at the head of the columns of a calendar's table of days, first column first
// (empty where none is drawn), and whether each lies whole within its column.
struct DrawnHead {
  QString text;
  bool whole;
};
std::vector<DrawnHead> DrawnDayNames(const QCalendarWidget* calendar);
