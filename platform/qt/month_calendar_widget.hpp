// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Qt side of TMonthCalendar: Qt's month calendar (MonthCalendarView) with a line under it that
// writes today's date, both on the table's ground, in the bounds the form gives the control.
#pragma once

#include <QWidget>

class QLabel;

namespace platform {

class MonthCalendarView;

class MonthCalendarWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MonthCalendarWidget(QWidget* parent);

  MonthCalendarView* View() const { return view_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Reads today's date from the clock: once a minute, which follows midnight, a clock that is set,
  // a machine that slept and a time zone's odd days alike.
  void ReadToday();
  void ShowTodayLine();
  void NameParts();

  MonthCalendarView* view_;
  QLabel* today_line_;
};

}  // namespace platform
