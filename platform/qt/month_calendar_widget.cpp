#include "platform/qt/month_calendar_widget.hpp"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dates.hpp"
#include "platform/qt/contrast.hpp"
#include "platform/qt/qt_conversions.hpp"

namespace platform {

namespace {

constexpr int kDaysPerWeek = 7;

// Text wants a contrast of 4.5:1; the ink chosen for it aims higher, because the antialiased edges
// of small glyphs come out lighter than their ink.
constexpr double kInkContrast = kTextContrast + 1.0;

// Two reds for the circle around today: one for light cells, one for dark.
const QColor kDarkRed{0xC0, 0x00, 0x00};
const QColor kLightRed{0xFF, 0x80, 0x80};

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

// Qt's calendar, configured as the program wants it, circling today.
class MonthCalendarWidget::TodayCircled : public QCalendarWidget {
 public:
  explicit TodayCircled(QWidget* parent) : QCalendarWidget(parent) {
    setDateRange(FirstDate(), LastDate());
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

  QDate Today() const { return today_; }
  void SetToday(QDate today) {
    if (today == today_) return;
    today_ = today;
    updateCells();
  }

  // Qt's table of days, the one child whose size the day names must fit.
  QAbstractItemView* Days() const { return findChild<QAbstractItemView*>(); }

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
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
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == Days()->viewport()) FitDayNames();
    return QCalendarWidget::eventFilter(watched, event);
  }

  void changeEvent(QEvent* event) override {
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

 private:
  void NameChild(const char* object_name, const QString& spoken) {
    if (auto* child = findChild<QWidget*>(QLatin1String(object_name))) {
      child->setAccessibleName(spoken);
    }
  }

  // Two of the theme's colours are kept legible for text on this calendar. Qt writes the days of
  // the months before and after in the disabled text colour, too faint on most themes, though
  // those days can be clicked; and the selected day, the one the program shows, stands on the
  // highlight colour, which themes often make too light for its text (3.6:1 on Qt's own). Each is
  // moved only as far as it takes, so the theme stays recognisable.
  void KeepLegible() {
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
  void FitDayNames() {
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
  int TextMargin() const { return style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1; }

  QDate today_;
};

MonthCalendarWidget::MonthCalendarWidget(QWidget* parent)
    : QWidget(parent),
      calendar_(new TodayCircled(this)),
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
