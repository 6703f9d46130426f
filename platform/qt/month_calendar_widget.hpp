// The Qt side of TMonthCalendar: Qt's own month calendar, with today circled, and under it a line
// with today's date. Both follow the clock while the window stays open.
#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QTimer;

namespace platform {

class TodayCircledCalendar;

class MonthCalendarWidget : public QWidget {
 public:
  explicit MonthCalendarWidget(QWidget* parent);

  static QDate FirstDate() { return QDate(1582, 10, 15); }  // the first Gregorian day
  static QDate LastDate() { return QDate(9999, 12, 31); }

  // Names the calendar and its table of days for screen readers, which meet them as tables.
  void SetAccessibleNames(const QString& calendar, const QString& days);

  QDate SelectedDate() const;
  // The day circled as today, and written in the line under the month.
  QDate Today() const;
  // Selects a date inside the range and shows its month.
  void SelectDate(QDate date);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every week whole in any style: the weeks take no more height than their text needs, and where
  // even that is more than the designed height holds (very large text), the calendar grows
  // downward by just what is missing.
  void FitWeeks();
  void GrowToShowTheLastWeek();

  // Reads today's date again: the clock may have passed midnight, been set, or slept with the
  // machine. Then waits for the next day.
  void FollowTheClock();

  TodayCircledCalendar* calendar_;
  QLabel* today_line_;
  QTimer* next_day_;
};

}  // namespace platform
