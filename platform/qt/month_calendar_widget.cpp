// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/month_calendar_widget.hpp"

#include <QEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "platform/dates.hpp"
#include "platform/qt/month_calendar_view.hpp"
#include "platform/qt/qt_conversions.hpp"

namespace platform {

// Stacks the month calendar over a line with today's date and keeps both current. A timer owned by
// the widget rereads the clock each minute; when the date has changed, the view gets the new day
// first and the line is then written from the view, which holds the date for both. Language and
// locale changes write the line again.
MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QWidget(parent), view_(new MonthCalendarView(this)), today_line_(new QLabel(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(view_);
  column->addWidget(today_line_);
  setFocusProxy(view_);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  today_line_->setObjectName(QStringLiteral("TodayLine"));
  today_line_->setTextFormat(Qt::PlainText);
  today_line_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  today_line_->setContentsMargins(6, 1, 0, 3);
  today_line_->setForegroundRole(QPalette::Text);
  auto* minute = new QTimer(this);
  minute->setObjectName(QStringLiteral("TodayCheck"));
  connect(minute, &QTimer::timeout, this, &MonthCalendarWidget::ReadToday);
  minute->start(std::chrono::minutes{1});
  // Must come before the selection: until it has run, the view's today is a null date.
  ReadToday();
  view_->SelectDate(view_->Today());
  NameParts();
}

// Qt names the month arrows only by their pictures; a screen reader needs words.
void MonthCalendarWidget::NameParts() {
  view_->Days()->setAccessibleName(tr("Days"));
  for (const auto& [arrow, name] : {std::pair{"qt_calendar_prevmonth", tr("Previous month")},
                                    std::pair{"qt_calendar_nextmonth", tr("Next month")}}) {
    if (auto* button = view_->findChild<QWidget*>(QLatin1String(arrow)))
      button->setAccessibleName(name);
  }
}

void MonthCalendarWidget::ReadToday() {
  const QDate today = ToQDate(Date());
  // The view starts with a null date, so the first reading goes on; later ones stop here until the
  // day changes, sparing a repaint every minute.
  if (today == view_->Today()) return;
  view_->SetToday(today);
  ShowTodayLine();
}

void MonthCalendarWidget::ShowTodayLine() {
  today_line_->setText(tr("Today:") + QLatin1Char(' ') +
                       locale().toString(view_->Today(), QLocale::ShortFormat));
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const QEvent::Type change = event->type();
  if (change == QEvent::FontChange) {
    // Starts from this widget's own font, so the bold line follows its face and size.
    QFont bold = font();
    bold.setBold(true);
    today_line_->setFont(bold);
  }
  if (change == QEvent::LocaleChange || change == QEvent::LanguageChange) ShowTodayLine();
  // The names are stored already translated, so a new language needs them set again.
  if (change == QEvent::LanguageChange) NameParts();
}

}  // namespace platform
