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

void DayNamesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  column_ = index.column();
  QItemDelegate::paint(painter, option, index);
}

// The table's first column is the calendar's first day of the week (it shows no week numbers).
QString DayNamesDelegate::Drawn(int column) const {
  const int day = (calendar_->firstDayOfWeek() - 1 + column) % 7 + 1;
  const QLocale locale = calendar_->locale();
  return shown_ == QCalendarWidget::ShortDayNames
             ? locale.dayName(day, QLocale::ShortFormat)
             : locale.standaloneDayName(day, QLocale::NarrowFormat);
}

void DayNamesDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QRect& rect, const QString& /*whole_name*/) const {
  QItemDelegate::drawDisplay(painter, option, rect, Drawn(column_));
}

}  // namespace platform
