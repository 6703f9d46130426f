// The Qt side of TMonthCalendar: one month at a time, drawn by the widget itself: a title with the
// month and arrows to the months around it, the day names, six weeks of days with the selected day
// highlighted and today circled, and a line with today's date under them. Internal to the
// platform layer.
#pragma once

#include <QDate>
#include <QStaticText>
#include <QWidget>
#include <array>

class QToolButton;

namespace platform {

class MonthCalendarWidget : public QWidget {
 public:
  explicit MonthCalendarWidget(QWidget* parent);

  static QDate FirstDate() { return QDate(1582, 10, 15); }  // the first Gregorian day
  static QDate LastDate() { return QDate(9999, 12, 31); }

  QDate SelectedDate() const { return selected_; }
  // Selects a date inside the range and shows its month.
  void SelectDate(QDate date);

  // The first day of the month on view.
  QDate ShownMonth() const { return shown_; }
  Qt::DayOfWeek FirstDayOfWeek() const { return first_day_; }
  QString TodayLine() const;
  // Where a day of the six weeks on view is drawn; empty for any other day.
  QRectF DayRect(QDate date) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Layout {
    QRect title;
    QRect day_names;
    QRectF grid;  // six weeks of seven days
    QRect today_line;
  };

  Layout ComputeLayout() const;
  QDate FirstCellDate() const;  // the date in the top-left cell
  QDate DateAt(QPoint point) const;
  void ShowMonth(QDate any_day_of_it);
  void Select(QDate date);  // a user's choice: kept inside the range
  // Lays out the texts that do not change from one paint to the next; done at the first paint
  // after the font or the regional settings change, not at start-up.
  void PrepareTexts();

  QToolButton* previous_;
  QToolButton* next_;
  QDate today_;
  QDate selected_;
  QDate shown_;
  Qt::DayOfWeek first_day_;
  std::array<QStaticText, 32> day_numbers_;  // "1" to "31", laid out once
  std::array<QStaticText, 7> day_names_;     // from the first day of the week on
  bool texts_prepared_ = false;
};

}  // namespace platform
