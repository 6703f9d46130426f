#include "platform/qt/today_circled_calendar.hpp"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/qt/contrast.hpp"

namespace platform {

namespace {

constexpr int kDaysPerWeek = 7;

// Text wants a contrast of 4.5:1; the ink chosen for it aims higher, because the antialiased edges
// of small glyphs come out lighter than their ink.
constexpr double kInkContrast = kTextContrast + 1.0;

// Two reds for the circle around today: one for light cells, one for dark.
const QColor kDarkRed{0xC0, 0x00, 0x00};
const QColor kLightRed{0xFF, 0x80, 0x80};

}  // namespace

TodayCircledCalendar::TodayCircledCalendar(QDate first, QDate last, QWidget* parent)
    : QCalendarWidget(parent) {
  setDateRange(first, last);
  setVerticalHeaderFormat(NoVerticalHeader);  // no week numbers
  setSelectionMode(SingleSelection);
  // Weekends in plain text, as the rest of the week: Qt's red is too faint on white and on dark
  // themes alike.
  for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
    setWeekdayTextFormat(day, QTextCharFormat());
  }
  KeepLegible();
  // The calendar takes the focus only from a click: it is no Tab stop, nor is its table of days,
  // which takes the focus for it.
  setFocusPolicy(Qt::ClickFocus);
  Days()->setFocusPolicy(Qt::ClickFocus);
  // Qt names the month arrows only by their pictures; a screen reader needs words. They are found
  // by the object names Qt gives them (checked by a test).
  NameChild("qt_calendar_prevmonth", QStringLiteral("Mes anterior"));
  NameChild("qt_calendar_nextmonth", QStringLiteral("Mes siguiente"));
  Days()->viewport()->installEventFilter(this);
}

void TodayCircledCalendar::SetToday(QDate today) {
  if (today == today_) return;
  today_ = today;
  updateCells();
}

QAbstractItemView* TodayCircledCalendar::Days() const {
  return findChild<QAbstractItemView*>();
}

void TodayCircledCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != today_) return;
  const QPalette& colours = palette();
  const QColor cell =
      date == selectedDate() ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base);
  QColor ink = MostContrasting(cell, {kDarkRed, kLightRed});
  if (ContrastRatio(ink, cell) < kMarkContrast) {
    ink = MostContrasting(
        cell, {colours.color(QPalette::Text), colours.color(QPalette::HighlightedText)});
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QRectF(rect).adjusted(2, 1.5, -2, -1.5));
  painter->restore();
}

// The day names are chosen again whenever the table of days changes size: its columns are known
// only once the window is laid out, which happens after the calendar is made.
bool TodayCircledCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == Days()->viewport()) FitDayNames();
  return QCalendarWidget::eventFilter(watched, event);
}

void TodayCircledCalendar::changeEvent(QEvent* event) {
  QCalendarWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LocaleChange:
      FitDayNames();
      break;
    case QEvent::PaletteChange:  // the theme changed, or this calendar's own colours did
      KeepLegible();
      break;
    default:
      break;
  }
}

void TodayCircledCalendar::NameChild(const char* object_name, const QString& spoken) {
  if (auto* child = findChild<QWidget*>(QLatin1String(object_name))) {
    child->setAccessibleName(spoken);
  }
}

// Two of the theme's colours are kept legible for text on this calendar. Qt writes the days of
// the months before and after in the disabled text colour, too faint on most themes, though
// those days can be clicked; and the selected day, the one the program shows, stands on the
// highlight colour, which themes often make too light for its text (3.6:1 on Qt's own). Each is
// moved only as far as it takes, so the theme stays recognisable.
void TodayCircledCalendar::KeepLegible() {
  const QPalette theme = QGuiApplication::palette();
  QPalette colours = palette();
  colours.setColor(
      QPalette::Disabled, QPalette::Text,
      WithContrast(theme.color(QPalette::Disabled, QPalette::Text), theme.color(QPalette::Text),
                   theme.color(QPalette::Base), kInkContrast));
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    const QColor text_on_it = theme.color(group, QPalette::HighlightedText);
    colours.setColor(group, QPalette::Highlight,
                     WithContrast(theme.color(group, QPalette::Highlight),
                                  MostContrasting(text_on_it, {Qt::black, Qt::white}), text_on_it,
                                  kInkContrast));
  }
  if (colours != palette()) setPalette(colours);
}

// Qt's short day names where all seven fit their columns; where one does not (Arabic and
// Persian names are wide), Qt's single-letter names.
void TodayCircledCalendar::FitDayNames() {
  const auto* days = qobject_cast<const QTableView*>(Days());
  if (days == nullptr || days->viewport()->width() <= 0) return;
  // The narrowest column counts, and the names' exact widths: Qt cuts a name that is a fraction
  // of a pixel too wide ("dom" takes 25.3 pixels at 13 pixels high) and shows "d…".
  int narrowest = days->viewport()->width();
  for (int column = 0; column < kDaysPerWeek; ++column) {
    narrowest = std::min(narrowest, days->columnWidth(column));
  }
  const qreal room = narrowest - 2 * TextMargin();
  const QFontMetricsF metrics(days->font());
  bool fits = true;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
    fits = fits && metrics.horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)) <= room;
  }
  setHorizontalHeaderFormat(fits ? ShortDayNames : SingleLetterDayNames);
}

// The room an item view leaves on each side of a cell's text.
int TodayCircledCalendar::TextMargin() const {
  return style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
}

}  // namespace platform
