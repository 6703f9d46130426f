// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/day_names_delegate.hpp"

#include <QTableView>

namespace platform {

DayNamesDelegate::DayNamesDelegate(QCalendarWidget* calendar)
    : QItemDelegate(calendar), calendar_(calendar) {
  calendar->setHorizontalHeaderFormat(QCalendarWidget::LongDayNames);
  calendar->findChild<QTableView*>()->setItemDelegateForRow(0, this);  // the row of day names
}

// The day is known by its whole name, in the calendar's locale.
void DayNamesDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QRect& rect, const QString& whole_name) const {
  const QLocale locale = calendar_->locale();
  int day = Qt::Monday;
  while (day < Qt::Sunday && locale.dayName(day, QLocale::LongFormat) != whole_name &&
         locale.standaloneDayName(day, QLocale::LongFormat) != whole_name) {
    ++day;
  }
  const QString shown = shown_ == QCalendarWidget::ShortDayNames
                            ? locale.dayName(day, QLocale::ShortFormat)
                            : locale.standaloneDayName(day, QLocale::NarrowFormat);
  QItemDelegate::drawDisplay(painter, option, rect, shown);
}

}  // namespace platform
