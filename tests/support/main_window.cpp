// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "main_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "today.hpp"

// Runs a real form under a faked clock and works it through mouse and keyboard events. SetUp and
// Reopen both go through Open, which sets the day, clears the global results and waits for the
// window; TearDown undoes this. The input helpers need that active window.
void MainWindow::SetUp() {
  Open(kToday);
}

void MainWindow::TearDown() {
  form_.reset();
  SetToday(std::nullopt);
}

void MainWindow::Reopen(std::chrono::year_month_day today) {
  // Destroyed first, so that two forms never exist together.
  form_.reset();
  Open(today);
}

void MainWindow::Open(std::chrono::year_month_day today) {
  // The clock must be set before the form is built, or the form could start on the real date.
  SetToday(today);
  EasterMonth = 0;
  EasterDay = 0;
  form_ = std::make_unique<TForm1>();
  form_->Show();
  ASSERT_TRUE(WaitUntilActiveAndReady(Window()));
}

QCalendarWidget* MainWindow::Calendar() const {
  return ChildOf<QCalendarWidget>(Control<QWidget>("MonthCalendar1"));
}

QLabel* MainWindow::TodayLine() const {
  return ChildOf<QLabel>(Control<QWidget>("MonthCalendar1"), "TodayLine");
}

void MainWindow::ClickYear(const QString& year) {
  QListWidget* list = YearList();
  const QList<QListWidgetItem*> rows = list->findItems(year, Qt::MatchExactly);
  ASSERT_EQ(rows.size(), 1) << year.toStdString();
  // Scrolled first, as a row out of view has its rectangle outside the viewport.
  list->scrollToItem(rows.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(rows.front()).center());
}

void MainWindow::TypeYear(const QString& text) {
  QLineEdit* box = YearBox();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

void MainWindow::PasteYear(const QString& text) {
  QApplication::clipboard()->setText(text);
  QLineEdit* box = YearBox();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

std::optional<ErrorBox> MainWindow::PressCalculate() {
  std::optional<ErrorBox> box = RunAndCloseErrorBox([this] { ClickCentre(Calculate()); });
  if (box) {
    // A non-fatal check, so the caller still gets the box.
    EXPECT_TRUE(ReactivateLikeADesktop(Window()));
  }
  return box;
}
