// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A fixture that opens the program's main window on a fixed day and drives it as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <memory>
#include <optional>

#include "children.hpp"

#include "platform/qt/widgets.hpp"
#include "ui/Unit1.hpp"
#include "window_driver.hpp"

class MainWindow : public testing::Test {
 protected:
  static constexpr std::chrono::year_month_day kToday{std::chrono::year{2025}, std::chrono::June,
                                                      std::chrono::day{15}};
  static constexpr int kListedYears = kLastListedYear - kFirstListedYear + 1;

  void SetUp() override;
  void TearDown() override;

  // Closes the window and opens a new one whose clock says today is the given day.
  void Reopen(std::chrono::year_month_day today);

  QWidget* Window() const { return platform::WindowOf(*form_); }
  // The window's control of that name.
  template <class Widget>
  Widget* Control(const char* name) const {
    return ChildOf<Widget>(Window(), name);
  }
  QListWidget* YearList() const { return Control<QListWidget>("ListBox1"); }
  QLineEdit* YearBox() const { return Control<QLineEdit>("EdAnn"); }
  QLineEdit* DayBox() const { return Control<QLineEdit>("EdDia"); }
  QLineEdit* MonthBox() const { return Control<QLineEdit>("EdMes"); }
  QPushButton* Calculate() const { return Control<QPushButton>("BtCal"); }
  QPushButton* Exit() const { return Control<QPushButton>("BtSalir"); }
  // Qt's month calendar, and the line with today's date under its month.
  QCalendarWidget* Calendar() const;
  QLabel* TodayLine() const;

  void ClickYear(const QString& year);
  // Replaces the year box's text by typing, as a user would after selecting all of it.
  void TypeYear(const QString& text);
  // Replaces the year box's text by pasting it from the clipboard with Ctrl+A, Ctrl+V.
  void PasteYear(const QString& text);
  // Presses CALCULAR; gives what the error box said, if one appeared (it is closed with OK).
  std::optional<ErrorBox> PressCalculate();

  std::unique_ptr<TForm1> form_;

 private:
  void Open(std::chrono::year_month_day today);
};
