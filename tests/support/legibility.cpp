// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "legibility.hpp"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "children.hpp"
#include "design.hpp"
#include "themes.hpp"

std::vector<Reading> ReadEveryText(QWidget* window) {
  const QImage image = window->grab().toImage();
  std::vector<Reading> readings;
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
      continue;  // the table of days: MonthCalendarIn.* measures it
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
