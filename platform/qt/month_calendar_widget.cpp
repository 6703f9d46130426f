#include "platform/qt/month_calendar_widget.hpp"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dates.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/today_circled_calendar.hpp"

namespace platform {

namespace {

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QWidget(parent),
      calendar_(new TodayCircledCalendar(FirstDate(), LastDate(), this)),
      today_line_(new QLabel(this)),
      next_day_(new QTimer(this)) {
  setAutoFillBackground(true);  // the line under the month stands on the calendar's colour
  setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Qt's calendar asks for the room its style's margins give a week (27 pixels in KDE's Breeze,
  // where the digits need 17), more than the designed box holds; it takes what the box has instead,
  // and its weeks shrink to what their text needs (FitWeeks).
  calendar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  layout->addWidget(calendar_, 1);
  layout->addWidget(today_line_);
  today_line_->setObjectName(QStringLiteral("TodayLine"));
  today_line_->setTextFormat(Qt::PlainText);
  today_line_->setContentsMargins(6, 1, 0, 3);
  today_line_->setForegroundRole(QPalette::Text);

  // Waits for the next day by the clock's own account; a precise timer, since Qt lets a coarse one
  // drift by a twentieth of its interval (an hour over a day).
  next_day_->setSingleShot(true);
  next_day_->setTimerType(Qt::PreciseTimer);
  next_day_->setObjectName(QStringLiteral("NextDay"));
  connect(next_day_, &QTimer::timeout, this, [this] { FollowTheClock(); });
  FollowTheClock();
  SelectDate(calendar_->Today());
  calendar_->Days()->viewport()->installEventFilter(this);
}

void MonthCalendarWidget::SetAccessibleNames(const QString& calendar, const QString& days) {
  calendar_->setAccessibleName(calendar);
  if (QAbstractItemView* table = calendar_->Days()) table->setAccessibleName(days);
}

QDate MonthCalendarWidget::Today() const {
  return calendar_->Today();
}

QDate MonthCalendarWidget::SelectedDate() const {
  return calendar_->selectedDate();
}

void MonthCalendarWidget::SelectDate(QDate date) {
  calendar_->setSelectedDate(std::clamp(date, FirstDate(), LastDate()));
}

void MonthCalendarWidget::FollowTheClock() {
  const QDate today = ToQDate(Date());
  calendar_->SetToday(today);
  today_line_->setText(QStringLiteral("Hoy: ") + locale().toString(today, QLocale::ShortFormat));
  next_day_->start(static_cast<int>(TimeToNextDay().count()));
}

void MonthCalendarWidget::FitWeeks() {
  auto* days = qobject_cast<QTableView*>(calendar_->Days());
  days->verticalHeader()->setMinimumSectionSize(days->fontMetrics().height() + 2);
  QTimer::singleShot(0, this, &MonthCalendarWidget::GrowToShowTheLastWeek);
}

void MonthCalendarWidget::GrowToShowTheLastWeek() {
  const auto* days = qobject_cast<const QTableView*>(calendar_->Days());
  constexpr int kLastWeek = 6;  // row 0 holds the day names
  const int missing = days->rowViewportPosition(kLastWeek) + days->rowHeight(kLastWeek) -
                      days->viewport()->height();
  if (missing > 0) resize(width(), height() + missing);
}

bool MonthCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == calendar_->Days()->viewport()) {
    QTimer::singleShot(0, this, &MonthCalendarWidget::GrowToShowTheLastWeek);
  }
  return QWidget::eventFilter(watched, event);
}

bool MonthCalendarWidget::event(QEvent* event) {
  // The window has become the active one again: the user is back, perhaps after the machine slept
  // or the clock was set. Qt tells the window's children so with this event (ActivationChange
  // reaches the window alone).
  if (event->type() == QEvent::WindowActivate) FollowTheClock();
  // The style and the font are the window's by the time it is shown.
  if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange) FitWeeks();
  return QWidget::event(event);
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
      today_line_->setFont(Bold(font()));
      FitWeeks();
      break;
    case QEvent::LocaleChange:
      FollowTheClock();
      break;
    default:
      break;
  }
}

}  // namespace platform
