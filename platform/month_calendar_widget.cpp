#include "platform/month_calendar_widget.hpp"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/dates.hpp"
#include "platform/qt_conversions.hpp"

namespace platform {

namespace {
const QColor kTodayMark{0xC0, 0x00, 0x00};
}

CalendarMonthView::CalendarMonthView(QWidget* parent) : QCalendarWidget(parent) {
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  setSelectionMode(QCalendarWidget::SingleSelection);
  setFirstDayOfWeek(locale().firstDayOfWeek());
  setDateRange(MonthCalendarWidget::FirstDate(), MonthCalendarWidget::LastDate());
  setGridVisible(false);
}

void CalendarMonthView::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != today_) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(kTodayMark, 1.5));
  painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
  painter->restore();
}

MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QWidget(parent), month_(new CalendarMonthView(this)), today_line_(new QLabel(this)) {
  const QDate today = ToQDate(Date());
  month_->SetToday(today);
  today_line_->setText(QStringLiteral("Hoy: ") + locale().toString(today, QLocale::ShortFormat));
  today_line_->setContentsMargins(6, 0, 0, 0);
  NameForScreenReaders();
  // Not a Tab stop, nor anything inside it: the calendar takes focus only when clicked.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->focusPolicy() & Qt::TabFocus) child->setFocusPolicy(Qt::ClickFocus);
  }
}

// Qt leaves the calendar's arrows, year box and grid of days without names, and a screen reader
// would announce them only as "button" or "table".
void MonthCalendarWidget::NameForScreenReaders() {
  const std::pair<const char*, QString> names[] = {
      {"qt_calendar_prevmonth", QStringLiteral("Mes anterior")},
      {"qt_calendar_nextmonth", QStringLiteral("Mes siguiente")},
      {"qt_calendar_yearedit", QStringLiteral("Año del calendario")},
      {"qt_calendar_calendarview", QStringLiteral("Días del mes")},
  };
  for (const auto& [object_name, accessible_name] : names) {
    if (auto* part = month_->findChild<QWidget*>(QLatin1String(object_name))) {
      part->setAccessibleName(accessible_name);
    }
  }
  month_->setAccessibleName(QStringLiteral("Mes del calendario"));
}

void MonthCalendarWidget::SelectDate(QDate date) {
  month_->setSelectedDate(date);
  month_->setCurrentPage(date.year(), date.month());
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyFont();
}

// The day names take a font two pixels smaller than the days, so that all seven fit their columns
// whole; today's line is bold.
void MonthCalendarWidget::ApplyFont() {
  QFont day_names = font();
  day_names.setPixelSize(std::max(1, font().pixelSize() - 2));
  QTextCharFormat header = month_->headerTextFormat();
  header.setFont(day_names);
  month_->setHeaderTextFormat(header);
  QFont bold = font();
  bold.setBold(true);
  today_line_->setFont(bold);
}

void MonthCalendarWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int line_height = today_line_->sizeHint().height() + 2;
  month_->setGeometry(0, 0, width(), height() - line_height);
  today_line_->setGeometry(0, height() - line_height, width(), line_height);
}

}  // namespace platform
