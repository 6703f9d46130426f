// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/month_calendar_widget.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>

#include "platform/dates.hpp"
#include "platform/qt/accessible_calendar.hpp"
#include "platform/qt/day_names_delegate.hpp"
#include "platform/qt/legible_colours.hpp"
#include "platform/qt/qt_conversions.hpp"

namespace platform {

MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QCalendarWidget(parent),
      today_line_(new QLabel(this)),
      day_names_(new DayNamesDelegate(this)) {
  setDateRange(QDate(1582, 10, 15), QDate(9999, 12, 31));  // from the first Gregorian day
  setVerticalHeaderFormat(NoVerticalHeader);               // no week numbers
  setSelectionMode(SingleSelection);
  // Weekends in plain text, as the rest of the week: Qt's red is too faint on white and on dark
  // themes alike.
  for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
    setWeekdayTextFormat(day, QTextCharFormat());
  }
  // The calendar takes the focus only from a click: it is no Tab stop, nor is its table of days,
  // which takes the focus for it.
  setFocusPolicy(Qt::ClickFocus);
  Days()->setFocusPolicy(Qt::ClickFocus);
  Days()->viewport()->installEventFilter(this);
  AddTodayLine();
  TellScreenReadersOfEveryPart(*this);
  auto* minute = new QTimer(this);
  minute->setObjectName(QStringLiteral("TodayCheck"));
  connect(minute, &QTimer::timeout, this, &MonthCalendarWidget::ReadToday);
  minute->start(std::chrono::minutes{1});
  ReadToday();
  SelectDate(today_);
  KeepLegible();
  NameParts();
}

// The line of today goes under the table, in the box layout Qt gives the calendar (checked by a
// test), on the table's own ground.
void MonthCalendarWidget::AddTodayLine() {
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->addWidget(today_line_);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  today_line_->setObjectName(QStringLiteral("TodayLine"));
  today_line_->setTextFormat(Qt::PlainText);
  today_line_->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);  // as the form
  today_line_->setContentsMargins(6, 1, 0, 3);
  today_line_->setForegroundRole(QPalette::Text);
}

// Qt names the month arrows only by their pictures; a screen reader needs words.
void MonthCalendarWidget::NameParts() {
  Days()->setAccessibleName(tr("Days"));
  for (const auto& [arrow, name] : {std::pair{"qt_calendar_prevmonth", tr("Previous month")},
                                    std::pair{"qt_calendar_nextmonth", tr("Next month")}}) {
    if (auto* button = findChild<QWidget*>(QLatin1String(arrow))) button->setAccessibleName(name);
  }
}

void MonthCalendarWidget::SelectDate(QDate date) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Qt before 6.8 has its table of days tell screen readers that its current day has the focus
  // whenever that day changes, though the focus is elsewhere (QTableView::currentChanged does not
  // ask), and a screen reader then reads a whole week aloud while the user is on CALCULAR. A day
  // the program selects is selected without that news (and drawn all the same); the user's own
  // moves are told as Qt tells them.
  const QSignalBlocker quiet(Days()->hasFocus() ? nullptr : Days()->selectionModel());
#endif
  setSelectedDate(date);  // Qt keeps it inside the range
  Days()->viewport()->update();
}

QTableView* MonthCalendarWidget::Days() const {
  return findChild<QTableView*>();
}

QCalendarWidget::HorizontalHeaderFormat MonthCalendarWidget::ShownDayNames() const {
  return day_names_->Shown();
}

void MonthCalendarWidget::ReadToday() {
  const QDate today = ToQDate(Date());
  if (today == today_) return;
  today_ = today;
  updateCells();
  ShowTodayLine();
}

void MonthCalendarWidget::ShowTodayLine() {
  today_line_->setText(tr("Today:") + QLatin1Char(' ') +
                       locale().toString(today_, QLocale::ShortFormat));
}

void MonthCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != today_) return;
  const QColor cell =
      palette().color(date == selectedDate() ? QPalette::Highlight : QPalette::Base);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(CircleInk(cell), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QRectF(rect).adjusted(2, 1.5, -2, -1.5));
  painter->restore();
}

// The table of days is laid out after the calendar is made, and again whenever it changes size;
// its columns and rows have their sizes once the event loop comes round.
bool MonthCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == Days()->viewport())
    QTimer::singleShot(0, this, &MonthCalendarWidget::FitTheTable);
  return QCalendarWidget::eventFilter(watched, event);
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
  QCalendarWidget::changeEvent(event);
  const QEvent::Type change = event->type();
  if (change == QEvent::FontChange) {
    QFont bold = font();
    bold.setBold(true);
    today_line_->setFont(bold);
  }
  if (change == QEvent::FontChange || change == QEvent::StyleChange ||
      change == QEvent::LocaleChange) {
    QTimer::singleShot(0, this, &MonthCalendarWidget::FitTheTable);
  }
  if (change == QEvent::LocaleChange || change == QEvent::LanguageChange) ShowTodayLine();
  if (change == QEvent::LanguageChange) NameParts();
  // The theme changed, or this calendar's own colours did; or the style, which gives the arrows.
  if (change == QEvent::PaletteChange || change == QEvent::StyleChange) KeepLegible();
}

void MonthCalendarWidget::KeepLegible() {
  const QPalette legible = WithLegibleCalendarColours(palette(), QGuiApplication::palette());
  if (legible != palette()) setPalette(legible);
  // Qt writes the month and the year on its bar (the object name is Qt's, checked by a test) in
  // the highlighted text colour as button text; Adwaita writes them as window text, dark on blue.
  QWidget* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
  if (bar == nullptr) return;
  QPalette on_bar = bar->palette();
  on_bar.setColor(QPalette::WindowText, on_bar.color(QPalette::HighlightedText));
  if (on_bar != bar->palette()) bar->setPalette(on_bar);
  // Qt's month arrows, where they do not read on the bar, in its text colour (Qt 6.11's are black
  // triangles; Breeze's come from an icon theme, and there are none where it has none).
  for (const auto& [name, picture] : {std::pair{"qt_calendar_prevmonth", QStyle::SP_ArrowLeft},
                                      std::pair{"qt_calendar_nextmonth", QStyle::SP_ArrowRight}}) {
    if (auto* arrow = bar->findChild<QToolButton*>(QLatin1String(name))) {
      KeepPictureLegible(*arrow, picture, on_bar.color(bar->backgroundRole()),
                         on_bar.color(QPalette::WindowText));
    }
  }
}

void MonthCalendarWidget::FitTheTable() {
  QTableView* days = Days();
  // Every week whole in any style: the weeks take no more height than their text needs (some
  // styles ask for more than the designed box holds).
  days->verticalHeader()->setMinimumSectionSize(days->fontMetrics().height() + 2);
  // Qt's short day names where all seven fit the narrowest column as Qt's item views lay text out
  // (a margin of the style's focus frame and a pixel on each side); single letters where one does
  // not (Spanish "dom", English "Wed", Arabic and Persian names).
  int narrowest = days->viewport()->width();
  for (int column = 0; column < days->model()->columnCount(); ++column) {
    narrowest = std::min(narrowest, days->columnWidth(column));
  }
  const qreal room = narrowest - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  const QFontMetricsF metrics(days->font());
  bool fits = true;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
    fits = fits && metrics.horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)) <= room;
  }
  day_names_->SetShown(fits ? ShortDayNames : SingleLetterDayNames);
  days->viewport()->update();
  // Where even that is more than the designed height holds (very large text), the calendar grows
  // downward by just what is missing.
  const int last_week = days->model()->rowCount() - 1;
  const int missing = days->rowViewportPosition(last_week) + days->rowHeight(last_week) -
                      days->viewport()->height();
  if (missing > 0) resize(width(), height() + missing);
}

}  // namespace platform
