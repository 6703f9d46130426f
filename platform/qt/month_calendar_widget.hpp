// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Qt side of TMonthCalendar: Qt's month calendar as the program wants it, from 15 October 1582
// to 31 December 9999, no week numbers, one day selected, today circled and written in a line under
// the month, Qt's short day names where they fit their columns (single letters where not; whole
// names for screen readers), and
// the theme's colours kept legible.
#pragma once

#include <QCalendarWidget>
#include <QDate>

class QLabel;
class QTableView;

namespace platform {

class DayNamesDelegate;

class MonthCalendarWidget : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonthCalendarWidget(QWidget* parent);

  // The day circled as today, and written in the line under the month.
  QDate Today() const { return today_; }
  // Selects a day and shows its month, as setSelectedDate does.
  void SelectDate(QDate date);

  // Qt's table of days: the one child whose size the day names and the weeks must fit.
  QTableView* Days() const;
  // How the day names are drawn: short, or single letters where short names do not fit. Screen
  // readers read the whole names.
  HorizontalHeaderFormat ShownDayNames() const;

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Reads today's date from the clock: once a minute, which follows midnight, a clock that is set,
  // a machine that slept and a time zone's odd days alike.
  void ReadToday();
  void AddTodayLine();
  void ShowTodayLine();
  void NameParts();
  // Fits the table of days to its size: its weeks, and the names of its days.
  void FitTheTable();
  void KeepLegible();

  QLabel* today_line_;
  DayNamesDelegate* day_names_;
  QDate today_;
};

}  // namespace platform
