// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Qt side of TMonthCalendar: Qt's month calendar (MonthCalendarView) and under it the line of
// today (MonthCalendarWidget).
#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QWidget>

class QLabel;
class QTableView;

namespace platform {

class MonthCalendarView : public QCalendarWidget {
 public:
  explicit MonthCalendarView(QWidget* parent);

  QDate Today() const { return today_; }
  void SetToday(QDate today);
  // Selects a day and shows its month, as setSelectedDate does.
  void SelectDate(QDate date);
  // Qt's table of days: the one child whose size the day names and the weeks must fit.
  QTableView* Days() const;

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitTheTable();
  void FitTheWeeks();
  void KeepLegible();

  class DayNames;
  DayNames* day_names_;
  QDate today_;
  QColor weekend_given_[2], weekend_shown_[2];  // Saturday's and Sunday's (Qt's red), as shown
};

class MonthCalendarWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MonthCalendarWidget(QWidget* parent);

  MonthCalendarView* View() const { return view_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Reads today's date from the clock, once a minute.
  void ReadToday();
  void ShowTodayLine();
  void NameParts();

  MonthCalendarView* view_;
  QLabel* today_line_;
};

}  // namespace platform
