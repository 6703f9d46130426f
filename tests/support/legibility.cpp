// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "legibility.hpp"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "children.hpp"
#include "design.hpp"
#include "themes.hpp"

namespace {

// Every cell of the calendar's table of days that shows whole: the days' names and the days.
template <class Read>
void ReadDays(const QTableView* days, const Read& read) {
  if (days == nullptr) return;  // ChildOf has failed the test
  const QAbstractItemModel* cells = days->model();
  for (int row = 0; row < cells->rowCount(); ++row) {
    for (int column = 0; column < cells->columnCount(); ++column) {
      const QModelIndex cell = cells->index(row, column);
      const QRect area = days->visualRect(cell);
      if (!days->viewport()->rect().contains(area)) continue;
      read("the day " + cell.data().toString().toStdString(), days->viewport(), area, 1,
           kReadsAsText);
    }
  }
}

}  // namespace

std::vector<Reading> ReadEveryText(QWidget* window) {
  const QImage image = window->grab().toImage();
  std::vector<Reading> readings;
  // What stands in an area of a widget, less a margin.
  const auto read_in = [&](const std::string& what, const QWidget* widget, QRect area, int inset,
                           double wanted) {
    area.translate(widget->mapTo(window, QPoint(0, 0)));
    readings.push_back(
        {what, InkOn(image, area.adjusted(inset, inset, -inset, -inset)).contrast, wanted});
  };
  const auto read = [&](const std::string& what, const QWidget* widget, int inset, double wanted) {
    read_in(what, widget, widget->rect(), inset, wanted);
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
      ReadDays(ChildOf<QTableView>(widget), read_in);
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
  QImage picture(salir->iconSize(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(ground);
  QPainter painter(&picture);
  salir->icon().paint(&painter, picture.rect(), Qt::AlignCenter,
                      salir->isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.end();
  return {"the picture on Salir", InkOn(picture, picture.rect()).contrast, kReadsAsMark};
}
