// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/month_calendar.hpp"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "platform/dates.hpp"
#include "platform/qt/legible_colours.hpp"
#include "platform/qt/qt_conversions.hpp"

namespace platform {

// The row of day names holds the whole names screen readers read, drawn short or as single letters.
class MonthCalendarView::DayNames : public QItemDelegate {
 public:
  explicit DayNames(MonthCalendarView* calendar) : QItemDelegate(calendar), calendar_(calendar) {
    calendar->setHorizontalHeaderFormat(LongDayNames);
    calendar->Days()->setItemDelegateForRow(0, this);
  }
  HorizontalHeaderFormat shown = ShortDayNames;

 protected:
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    day_ = (calendar_->firstDayOfWeek() - 1 + index.column()) % 7 + 1;
    QItemDelegate::paint(painter, option, index);
  }
  void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                   const QString& /*whole_name*/) const override {
    const QLocale locale = calendar_->locale();
    QItemDelegate::drawDisplay(painter, option, rect,
                               shown == ShortDayNames
                                   ? locale.dayName(day_, QLocale::ShortFormat)
                                   : locale.standaloneDayName(day_, QLocale::NarrowFormat));
  }

 private:
  const MonthCalendarView* calendar_;
  mutable int day_ = Qt::Monday;  // of the column painted
};

MonthCalendarView::MonthCalendarView(QWidget* parent)
    : QCalendarWidget(parent), day_names_(new DayNames(this)) {
  setDateRange(QDate(1582, 10, 15), QDate(9999, 12, 31));  // from the first Gregorian day
  setVerticalHeaderFormat(NoVerticalHeader);
  setSelectionMode(SingleSelection);
  setFocusPolicy(Qt::ClickFocus);
  Days()->setFocusPolicy(Qt::ClickFocus);
  Days()->viewport()->installEventFilter(this);
  KeepLegible();
}

void MonthCalendarView::SetToday(QDate today) {
  today_ = today;
  updateCells();
}

void MonthCalendarView::SelectDate(QDate date) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Qt before 6.8 tells screen readers that the table's current day has the focus whenever it
  // changes, wherever the focus is, and a whole week is read aloud: a day the program selects is
  // selected without that news.
  const QSignalBlocker quiet(Days()->hasFocus() ? nullptr : Days()->selectionModel());
#endif
  setSelectedDate(date);  // Qt keeps it inside the range
  Days()->viewport()->update();
}

QTableView* MonthCalendarView::Days() const {
  return findChild<QTableView*>();
}

void MonthCalendarView::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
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

// The table of days has its columns' and rows' sizes once the event loop comes round.
bool MonthCalendarView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == Days()->viewport())
    QTimer::singleShot(0, this, &MonthCalendarView::FitTheTable);
  return QCalendarWidget::eventFilter(watched, event);
}

void MonthCalendarView::changeEvent(QEvent* event) {
  QCalendarWidget::changeEvent(event);
  const QEvent::Type change = event->type();
  if (change == QEvent::FontChange || change == QEvent::StyleChange ||
      change == QEvent::LocaleChange) {
    QTimer::singleShot(0, this, &MonthCalendarView::FitTheTable);
  }
  if (change == QEvent::PaletteChange || change == QEvent::StyleChange) KeepLegible();
}

void MonthCalendarView::KeepLegible() {
  const QPalette legible = WithLegibleCalendarColours(palette(), QGuiApplication::palette());
  if (legible != palette()) setPalette(legible);
  // Qt's red weekends read as small digits on no ground: they keep their cue in a shade that does.
  for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
    QTextCharFormat format = weekdayTextFormat(day);
    if (format.foreground().style() == Qt::NoBrush) continue;
    QColor& given = weekend_given_[day - Qt::Saturday];
    QColor& shown = weekend_shown_[day - Qt::Saturday];
    if (format.foreground().color() != shown) given = format.foreground().color();
    shown = DigitInk(given, palette().color(QPalette::Base));
    if (shown == format.foreground().color()) continue;
    format.setForeground(shown);
    setWeekdayTextFormat(day, format);
  }
  // The bar's month and year in the highlighted text colour where a style writes them as window
  // text (Adwaita: dark on blue).
  QWidget* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
  if (bar == nullptr) return;
  QPalette on_bar = bar->palette();
  const QColor ground = on_bar.color(bar->backgroundRole());
  if (!ReadsAsText(on_bar.color(QPalette::WindowText), ground)) {
    on_bar.setColor(QPalette::WindowText, on_bar.color(QPalette::HighlightedText));
    bar->setPalette(on_bar);
  }
  // The month arrows, where they do not read on the bar, in its text colour.
  for (const auto& [name, picture] : {std::pair{"qt_calendar_prevmonth", QStyle::SP_ArrowLeft},
                                      std::pair{"qt_calendar_nextmonth", QStyle::SP_ArrowRight}}) {
    if (auto* arrow = bar->findChild<QToolButton*>(QLatin1String(name)))
      KeepPictureLegible(*arrow, picture, ground, on_bar.color(QPalette::WindowText));
  }
}

void MonthCalendarView::FitTheTable() {
  QTableView* days = Days();
  // Short day names where all seven fit the narrowest column as Qt's item views lay text out.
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
  day_names_->shown = fits ? ShortDayNames : SingleLetterDayNames;
  days->viewport()->update();
  FitTheWeeks();
}

// Weeks taller than the designed box holds take only what their text needs; where even that is too
// much, the calendar grows downward by what is missing.
void MonthCalendarView::FitTheWeeks() {
  QTableView* days = Days();
  QHeaderView* weeks = days->verticalHeader();
  const int rows = days->model()->rowCount();
  const int room = days->viewport()->height();
  weeks->setMinimumSectionSize(-1);  // the style's own
  if (rows * weeks->minimumSectionSize() <= room) return;
  const int text_height = days->fontMetrics().height() + 2;
  weeks->setMinimumSectionSize(text_height);
  const int missing = rows * text_height - room;
  if (missing > 0 && parentWidget() != nullptr)
    parentWidget()->resize(parentWidget()->width(), parentWidget()->height() + missing);
}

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
  ReadToday();
  view_->SelectDate(view_->Today());
  NameParts();
}

// Qt names the arrows and the table of days for no screen reader.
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
    QFont bold = font();
    bold.setBold(true);
    today_line_->setFont(bold);
  }
  if (change == QEvent::LocaleChange || change == QEvent::LanguageChange) ShowTodayLine();
  if (change == QEvent::LanguageChange) NameParts();
}

}  // namespace platform
