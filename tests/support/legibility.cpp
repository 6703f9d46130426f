// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "legibility.hpp"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "children.hpp"
#include "design.hpp"
#include "themes.hpp"

// Measures legibility from pixels, not from the colours widgets claim. The window or button is
// grabbed into an image, areas are mapped into that image's coordinates, and InkOn or Contrast
// gives the ratio, paired in a Reading with the least ratio wanted. Nothing is asserted about the
// ratios here; the caller compares them. ShownCells supplies the calendar areas that ReadEveryText
// measures.
std::vector<ShownCell> ShownCells(const QTableView* days, const QWidget* into) {
  std::vector<ShownCell> cells;
  if (days == nullptr) return cells;  // ChildOf has failed the test
  const QAbstractItemModel* model = days->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex cell = model->index(row, column);
      const QRect area = days->visualRect(cell);
      // A cell cut by the viewport's edge is dropped, as part of its text would be missing from
      // the pixels.
      if (!days->viewport()->rect().contains(area)) continue;
      cells.push_back({cell.data().toString(),
                       QRect(days->viewport()->mapTo(into, area.topLeft()), area.size())});
    }
  }
  return cells;
}

// One grab serves all readings, so they describe the same moment. Widget coordinates index the
// image directly, which holds at a device pixel ratio of 1.
std::vector<Reading> ReadEveryText(QWidget* window) {
  const QImage image = window->grab().toImage();
  std::vector<Reading> readings;
  // The inset trims all four sides: a 73 × 24 box with inset 3 is read over 67 × 18. The widget is
  // not checked for null, so ChildOf must end the test first.
  const auto read = [&](const std::string& what, const QWidget* widget, int inset, double wanted) {
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    readings.push_back(
        {what, InkOn(image, area.adjusted(inset, inset, -inset, -inset)).contrast, wanted});
  };
  for (const design::Control& control : design::kControls) {
    const std::string name(control.name);
    const QWidget* widget = ChildOf<QWidget>(window, control.name);
    if (name == "MonthCalendar1") {
      read("the line of today", ChildOf<QLabel>(widget, "TodayLine"), 0, kReadsAsText);
      for (const char* button : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        read(button, ChildOf<QToolButton>(widget, button), 2, kReadsAsText);
      }
      for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
        read(arrow, ChildOf<QToolButton>(widget, arrow), 2, kReadsAsMark);
      }
      for (const ShownCell& cell : ShownCells(ChildOf<QTableView>(widget), window)) {
        readings.push_back({"the day " + cell.text.toStdString(),
                            InkOn(image, cell.area.adjusted(1, 1, -1, -1)).contrast, kReadsAsText});
      }
      continue;
    }
    double wanted = kReadsAsText;
    // The designed colour where it reads as bold text must; a shade of it elsewhere.
    if (control.red && widget->palette().color(widget->foregroundRole()) == design::kRed)
      wanted = kReadsAsMark;
    read(name, widget, qobject_cast<const QLabel*>(widget) != nullptr ? 0 : 3, wanted);
  }
  return readings;
}

Reading ReadSalirsPicture(QWidget* window) {
  auto* salir = ChildOf<QPushButton>(window, "BtSalir");
  const QImage button = salir->grab().toImage();
  const QColor ground = button.pixelColor(4, button.height() / 2);  // inside the frame, left of all
  // Painted apart from the button, so that the caption's ink cannot pass for the picture's.
  QImage picture(salir->iconSize(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(ground);
  QPainter painter(&picture);
  salir->icon().paint(&painter, picture.rect(), Qt::AlignCenter,
                      salir->isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.end();
  return {"the picture on Salir", InkOn(picture, picture.rect()).contrast, kReadsAsMark};
}

// The box must start at least 2 pixels from the image's left edge, where the ground is sampled.
// The centre's contrast is the starting value, and an outline pixel can raise it but not lower it.
double EmptyBoxShows(const QImage& image, const QRect& box) {
  const QColor ground = image.pixelColor(box.left() - 2, box.center().y());
  double shows = Contrast(image.pixelColor(box.center()), ground);
  for (int x = box.left(); x <= box.right(); ++x) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const int across = std::min(x - box.left(), box.right() - x);
      const int down = std::min(y - box.top(), box.bottom() - y);
      // Distances to the nearest sides leave a ring 2 pixels wide: a 13 × 13 box has 88 pixels
      // examined and its inner 9 × 9 skipped.
      if (std::min(across, down) >= 2) continue;  // inside the edge
      shows = std::max(shows, Contrast(image.pixelColor(x, y), ground));
    }
  }
  return shows;
}
