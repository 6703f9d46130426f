// The Qt side of TMonthCalendar: one month with today circled and a line with today's date under
// it. Internal to the platform layer.
#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QWidget>

class QLabel;

namespace platform {

class CalendarMonthView : public QCalendarWidget {
 public:
  explicit CalendarMonthView(QWidget* parent);
  void SetToday(QDate today) { today_ = today; }

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  QDate today_;
};

class MonthCalendarWidget : public QWidget {
 public:
  explicit MonthCalendarWidget(QWidget* parent);

  static QDate FirstDate() { return QDate(1582, 10, 15); }  // the first Gregorian day
  static QDate LastDate() { return QDate(9999, 12, 31); }

  QDate SelectedDate() const { return month_->selectedDate(); }
  // Selects a date inside the range and shows its month.
  void SelectDate(QDate date);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyFont();
  void NameForScreenReaders();

  CalendarMonthView* month_;
  QLabel* today_line_;
};

}  // namespace platform
