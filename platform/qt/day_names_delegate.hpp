// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The row of day names in Qt's table of days: drawn as short names, or as single letters where
// those do not fit, while the table holds the days' whole names, which is what screen readers read
// (Qt's accessible table reads the names from the table, whatever is drawn).
#pragma once

#include <QCalendarWidget>
#include <QItemDelegate>

namespace platform {

class DayNamesDelegate : public QItemDelegate {
  Q_OBJECT

 public:
  // Gives the calendar's table its whole day names, and draws them as the format says.
  explicit DayNamesDelegate(QCalendarWidget* calendar);

  void SetShown(QCalendarWidget::HorizontalHeaderFormat shown) { shown_ = shown; }

 protected:
  void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                   const QString& whole_name) const override;

 private:
  QCalendarWidget* calendar_;
  QCalendarWidget::HorizontalHeaderFormat shown_ = QCalendarWidget::ShortDayNames;
};

}  // namespace platform
