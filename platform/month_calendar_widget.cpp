/*
 * Shows one month as a fixed grid of six weeks, painted by hand, and turns clicks and keys into a
 * selected date. ComputeLayout is the shared geometry: painting, hit testing, DayRect and the
 * arrow buttons all take their rectangles from it, so they stay in step. FirstCellDate ties the
 * month on view to the top-left cell, and the other cells count on from there. A user's choice
 * goes through Select, which clamps it, to SelectDate and on to ShowMonth. The arrows call
 * ShowMonth alone, so the month on view need not hold the selected day.
 */
#include "platform/month_calendar_widget.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "platform/dates.hpp"
#include "platform/qt_conversions.hpp"

namespace platform {

namespace {

const QColor kTodayMark{0xC0, 0x00, 0x00};
constexpr int kWeeks = 6;
constexpr int kDaysPerWeek = 7;

// The font must be sized in pixels, since pixelSize() gives -1 for one set in points. The floor of
// 1 keeps a small font with a negative delta valid for setPixelSize().
QFont Resized(QFont font, int pixel_delta, bool bold) {
  font.setPixelSize(std::max(1, font.pixelSize() + pixel_delta));
  font.setBold(bold);
  return font;
}

// The cell of the day at an index of the six weeks, counted from the top left along the rows.
QRectF CellRect(const QRectF& grid, qint64 index) {
  // Fractional sizes let seven columns fill any width without a strip left over: 200 pixels give
  // columns of about 28.57. Index 9 falls in column 2 of row 1.
  const qreal column_width = grid.width() / kDaysPerWeek;
  const qreal row_height = grid.height() / kWeeks;
  return QRectF(grid.left() + (index % kDaysPerWeek) * column_width,
                grid.top() + (index / kDaysPerWeek) * row_height, column_width, row_height);
}

// std::clamp returns a reference, possibly to one of the temporaries passed to it, so the result
// has to leave here as a copy.
QDate Clamped(QDate date) {
  return std::clamp(date, MonthCalendarWidget::FirstDate(), MonthCalendarWidget::LastDate());
}

}  // namespace

// Members are initialised in the order the header declares them, so today_ must stay ahead of
// selected_, which is computed from it.
MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QWidget(parent),
      previous_(new QToolButton(this)),
      next_(new QToolButton(this)),
      today_(ToQDate(Date())),
      selected_(Clamped(today_)),
      first_day_(locale().firstDayOfWeek()) {
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Needs both buttons to exist already, because ShowMonth enables or disables them.
  ShowMonth(selected_);
  // Named for screen readers, which would otherwise announce them as bare buttons.
  previous_->setArrowType(Qt::LeftArrow);
  previous_->setAccessibleName(QStringLiteral("Mes anterior"));
  next_->setArrowType(Qt::RightArrow);
  next_->setAccessibleName(QStringLiteral("Mes siguiente"));
  QPalette on_title = palette();  // the arrows stand on the title's highlight colour
  for (const auto role : {QPalette::ButtonText, QPalette::WindowText}) {
    on_title.setColor(role, on_title.color(QPalette::HighlightedText));
  }
  for (QToolButton* arrow : {previous_, next_}) {
    arrow->setPalette(on_title);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);  // the calendar is no Tab stop, nor anything in it
  }
  // The arrows move the view and leave the selection alone. shown_ is the first of a month, so
  // adding months never has to shorten the day.
  connect(previous_, &QToolButton::clicked, this, [this] { ShowMonth(shown_.addMonths(-1)); });
  connect(next_, &QToolButton::clicked, this, [this] { ShowMonth(shown_.addMonths(1)); });
}

QString MonthCalendarWidget::TodayLine() const {
  return QStringLiteral("Hoy: ") + locale().toString(today_, QLocale::ShortFormat);
}

// The date is stored unchecked, so the caller answers for its range; clicks and keys come through
// Select for that reason.
void MonthCalendarWidget::SelectDate(QDate date) {
  selected_ = date;
  // The days are painted rather than being widgets, so the selected one is put into words here for
  // screen readers.
  setAccessibleDescription(locale().toString(selected_, QLocale::LongFormat));
  ShowMonth(date);
  update();
}

// An invalid date is dropped, while a valid one beyond the range stops at its end: Left on 15
// October 1582 gives the 14th, which is clamped back to the 15th.
void MonthCalendarWidget::Select(QDate date) {
  if (date.isValid()) SelectDate(Clamped(date));
}

// Any day stands for its month, and shown_ is kept as the first of it. An invalid date leaves the
// view as it was.
void MonthCalendarWidget::ShowMonth(QDate any_day_of_it) {
  const QDate first(any_day_of_it.year(), any_day_of_it.month(), 1);
  if (!first.isValid()) return;
  // The lower limit is 1 October 1582, not FirstDate() itself, because shown_ has to be the first
  // of a month.
  const QDate earliest(FirstDate().year(), FirstDate().month(), 1);
  shown_ = std::clamp(first, earliest, QDate(LastDate().year(), LastDate().month(), 1));
  previous_->setEnabled(shown_ > earliest);
  // In December 9999 the next month starts after LastDate(), so the arrow is disabled.
  next_->setEnabled(shown_.addMonths(1) <= LastDate());
  update();
}

// Steps back from the first of the month to the start of its week. 1 May 2025 is a Thursday (4):
// with weeks from Monday (1), (4 - 1 + 7) % 7 = 3 days back gives 28 April. Adding 7 keeps the
// remainder from going negative when weeks start on Sunday (7). At most 6 days precede the month,
// so 6 + 31 = 37 cells always fit in the 42.
QDate MonthCalendarWidget::FirstCellDate() const {
  // The first week shown is the one that holds the first of the month.
  const int days_before = (shown_.dayOfWeek() - first_day_ + kDaysPerWeek) % kDaysPerWeek;
  return shown_.addDays(-days_before);
}

MonthCalendarWidget::Layout MonthCalendarWidget::ComputeLayout() const {
  Layout layout;
  const int bold_height = QFontMetrics(Resized(font(), 0, true)).height();
  const int title_height = bold_height + 8;
  const int names_height = QFontMetrics(Resized(font(), -2, false)).height() + 4;
  const int today_height = bold_height + 4;
  layout.title = QRect(0, 0, width(), title_height);
  layout.day_names = QRect(0, title_height, width(), names_height);
  // The extra pixel is the row where paintEvent draws the rule under the day names.
  const int grid_top = title_height + names_height + 1;
  layout.grid = QRectF(0, grid_top, width(), height() - grid_top - today_height);
  layout.today_line = QRect(0, height() - today_height, width(), today_height);
  return layout;
}

QDate MonthCalendarWidget::DateAt(QPoint point) const {
  const QRectF grid = ComputeLayout().grid;
  if (!grid.contains(point)) return {};
  // contains() counts the right edge as inside, where the column comes out as 7; the clamp below
  // brings it back to the last column. It also rejects a grid of no width, so this never divides
  // by zero.
  const int column = static_cast<int>((point.x() - grid.left()) * kDaysPerWeek / grid.width());
  const int row = static_cast<int>((point.y() - grid.top()) * kWeeks / grid.height());
  return FirstCellDate().addDays(row * kDaysPerWeek + std::clamp(column, 0, kDaysPerWeek - 1));
}

QRectF MonthCalendarWidget::DayRect(QDate date) const {
  const qint64 index = FirstCellDate().daysTo(date);
  if (index < 0 || index >= kWeeks * kDaysPerWeek) return {};
  return CellRect(ComputeLayout().grid, index);
}

void MonthCalendarWidget::PrepareTexts() {
  const QFont days = font();
  // The day number is the index itself, so entry 0 stays empty.
  for (int day = 1; day <= 31; ++day) {
    day_numbers_[day].setText(QString::number(day));
    // The font must be the one paintEvent draws with: size() is used for centring, and another
    // font would make Qt lay the text out again.
    day_numbers_[day].prepare(QTransform(), days);
  }
  // The day names take a font two pixels smaller than the days, so that all seven fit whole.
  const QFont names = Resized(font(), -2, false);
  for (int i = 0; i < kDaysPerWeek; ++i) {
    // Qt numbers the days 1 to 7 from Monday. With Sunday first (7), i = 0 gives 6 % 7 + 1 = 7 and
    // i = 1 gives 7 % 7 + 1 = 1, Monday.
    const int day_of_week = (first_day_ - 1 + i) % kDaysPerWeek + 1;
    day_names_[i].setText(locale().dayName(day_of_week, QLocale::ShortFormat));
    day_names_[i].prepare(QTransform(), names);
  }
  texts_prepared_ = true;
}

void MonthCalendarWidget::paintEvent(QPaintEvent* /*event*/) {
  // Has to come before any drawing of the texts, whose sizes are read below.
  if (!texts_prepared_) PrepareTexts();
  const Layout layout = ComputeLayout();
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.base());

  // Title: month and year between the arrows.
  painter.fillRect(layout.title, colours.highlight());
  painter.setPen(colours.color(QPalette::HighlightedText));
  painter.setFont(Resized(font(), 0, true));
  painter.drawText(layout.title, Qt::AlignCenter,
                   locale().standaloneMonthName(shown_.month(), QLocale::LongFormat) +
                       QLatin1Char(' ') + QString::number(shown_.year()));

  // Day names, then a rule under them.
  const qreal column_width = layout.grid.width() / kDaysPerWeek;
  painter.setPen(colours.color(QPalette::Text));
  painter.setFont(Resized(font(), -2, false));
  for (int i = 0; i < kDaysPerWeek; ++i) {
    const QSizeF size = day_names_[i].size();
    painter.drawStaticText(
        QPointF(column_width * i + (column_width - size.width()) / 2,
                layout.day_names.top() + (layout.day_names.height() - size.height()) / 2),
        day_names_[i]);
  }
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawLine(4, layout.day_names.bottom() + 1, width() - 5, layout.day_names.bottom() + 1);

  // Six weeks of days.
  painter.setFont(font());
  QDate date = FirstCellDate();
  for (int index = 0; index < kWeeks * kDaysPerWeek; ++index, date = date.addDays(1)) {
    const QRectF cell = CellRect(layout.grid, index);
    // Comparing the month without the year is enough, as 42 days cannot reach the same month of
    // another year.
    const bool in_month = date.month() == shown_.month();
    const bool in_range = date >= FirstDate() && date <= LastDate();
    // The selection comes before the dimming, so a selected day from a neighbouring month is
    // highlighted too.
    if (date == selected_) {
      painter.fillRect(cell.adjusted(1, 1, -1, -1), colours.highlight());
      painter.setPen(colours.color(QPalette::HighlightedText));
    } else {
      painter.setPen(in_month && in_range ? colours.color(QPalette::Text)
                                          : colours.color(QPalette::PlaceholderText));
    }
    const QStaticText& number = day_numbers_[date.day()];
    const QSizeF size = number.size();
    // drawStaticText() takes the top-left corner of the text, not its baseline, hence half the
    // size off the centre.
    painter.drawStaticText(cell.center() - QPointF(size.width() / 2, size.height() / 2), number);
    // Drawn last, so the ring stays visible over the highlight when today is selected. Restoring
    // the painter keeps antialiasing from carrying over to the cells that follow.
    if (date == today_) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(kTodayMark, 1.5));
      painter.drawEllipse(cell.adjusted(2, 1.5, -2, -1.5));
      painter.restore();
    }
  }

  // Today's date under the month.
  painter.setPen(colours.color(QPalette::Text));
  painter.setFont(Resized(font(), 0, true));
  painter.drawText(layout.today_line.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   TodayLine());
}

void MonthCalendarWidget::mousePressEvent(QMouseEvent* event) {
  const QDate clicked = DateAt(event->position().toPoint());
  // The range is tested before Select, which would otherwise clamp a click on a dimmed day such as
  // 3 October 1582 to the 15th instead of ignoring it.
  if (clicked.isValid() && clicked >= FirstDate() && clicked <= LastDate()) Select(clicked);
}

// Keys move from the selected day, not from the month on view, so after browsing with the arrows a
// key brings the selection's month back. addMonths() shortens the day where it must: Page Down on
// 31 January selects the last day of February.
void MonthCalendarWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return Select(selected_.addDays(-1));
    case Qt::Key_Right:
      return Select(selected_.addDays(1));
    case Qt::Key_Up:
      return Select(selected_.addDays(-kDaysPerWeek));
    case Qt::Key_Down:
      return Select(selected_.addDays(kDaysPerWeek));
    case Qt::Key_PageUp:
      return Select(selected_.addMonths(-1));
    case Qt::Key_PageDown:
      return Select(selected_.addMonths(1));
    default:
      QWidget::keyPressEvent(event);
  }
}

void MonthCalendarWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect title = ComputeLayout().title;
  // Square buttons with a margin of 2 pixels inside the title: a title 24 high gives buttons of
  // 20, the right one starting at width() - 22.
  previous_->setGeometry(2, 2, title.height() - 4, title.height() - 4);
  next_->setGeometry(width() - title.height() + 2, 2, title.height() - 4, title.height() - 4);
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Both changes affect the prepared texts, and a new locale can also move the first day of the
  // week, which shifts names and cells together. Clearing the flag leaves the layout work to the
  // next paint.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
    first_day_ = locale().firstDayOfWeek();
    texts_prepared_ = false;
    update();
  }
}

}  // namespace platform
