// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The month calendar in a shown form: today follows the clock, the day names fit their columns in
// each language, and what it paints stays legible on light and dark themes, read from the pixels
// painted.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar_form.hpp"
#include "children.hpp"
#include "drawn_texts.hpp"
#include "legibility.hpp"
#include "platform/form_definition.hpp"
#include "platform/qt/month_calendar.hpp"
#include "platform/qt/widgets.hpp"
#include "scoped_settings.hpp"
#include "themes.hpp"
#include "today.hpp"
#include "window_driver.hpp"

namespace platform {
namespace {

using namespace std::chrono;

// A form holding the calendar where the program's window holds it, built from a definition as the
// program builds its own, and shown: the calendar is never a window of its own.
class MonthCalendar : public testing::Test {
 protected:
  void TearDown() override {
    form_.reset();
    SetToday(std::nullopt);
  }

  void Open(year_month_day today) {
    SetToday(today);
    form_ = std::make_unique<CalendarForm>();
    calendar_ = WidgetOf<MonthCalendarWidget>(*form_->Calendar);
    view_ = calendar_->View();
    form_->Show();
    ASSERT_TRUE(WaitUntilActiveAndReady(WindowOf(*form_)));
  }

  // The clock moves to another day while the window stays open and active, as at midnight, on a
  // clock set by hand or by the network, or after a suspend. The calendar reads the clock once a
  // minute; the test makes its minutes short.
  void ClockMovesTo(year_month_day day) {
    SetToday(day);
    auto* minute = ChildOf<QTimer>(calendar_, "TodayCheck");
    ASSERT_EQ(minute->intervalAsDuration(), std::chrono::minutes{1});
    minute->start(std::chrono::milliseconds{5});
    const QDate today(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view_->Today() == today; }, 2000));
    minute->start(std::chrono::minutes{1});
  }

  QCalendarWidget* QtCalendar() const { return view_; }

  QString TodayLine() const { return ChildOf<QLabel>(calendar_, "TodayLine")->text(); }

  // The day names drawn at the heads of the columns, as they are drawn: each whole in its column,
  // and the locale's short names or its single letters, or something else.
  enum class Heads { kShortNames, kSingleLetters, kOther };
  Heads DrawnHeads() const {
    const QLocale locale = calendar_->locale();
    QStringList short_names, letters, drawn;
    for (int column = 0; column < 7; ++column) {
      const int day = (view_->firstDayOfWeek() - 1 + column) % 7 + 1;
      short_names << locale.dayName(day, QLocale::ShortFormat);
      letters << locale.standaloneDayName(day, QLocale::NarrowFormat);
    }
    for (const DrawnHead& head : DrawnDayNames(view_)) {
      if (!head.whole) return Heads::kOther;
      drawn << head.text;
    }
    if (drawn == short_names) return Heads::kShortNames;
    return drawn == letters ? Heads::kSingleLetters : Heads::kOther;
  }

  std::unique_ptr<CalendarForm> form_;
  MonthCalendarWidget* calendar_ = nullptr;  // inside the form: Qt's calendar and the line of today
  MonthCalendarView* view_ = nullptr;        // Qt's calendar
};

TEST_F(MonthCalendar, TodayFollowsTheClockWhileTheWindowStaysOpen) {
  Open(2025y / June / 15);
  view_->setSelectedDate(QDate(2025, 6, 10));
  EXPECT_EQ(view_->Today(), QDate(2025, 6, 15));
  EXPECT_EQ(TodayLine(), "Hoy: 15/6/25");
  const struct {
    const char* what;
    year_month_day day;
    const char* line;
  } moves[] = {
      {"midnight", 2025y / June / 16, "Hoy: 16/6/25"},
      {"a clock set three days on", 2025y / June / 19, "Hoy: 19/6/25"},
      {"a clock set back", 2025y / June / 17, "Hoy: 17/6/25"},
  };
  for (const auto& [what, day, line] : moves) {
    ClockMovesTo(day);
    EXPECT_EQ(TodayLine(), line) << what;
  }
  EXPECT_EQ(view_->selectedDate(), QDate(2025, 6, 10)) << "the user's choice stays";
}

// Qt's short day names wherever all seven fit the shown table's columns, its single letters
// wherever one does not: read from what is drawn, each name whole in its column.
TEST_F(MonthCalendar, ShowsShortDayNamesWhereverTheyFitTheShownColumns) {
  using enum Heads;
  const struct {
    const char* locale;
    std::optional<Heads> expected;  // none: whichever fits
  } cases[] = {
      {"de_DE", kShortNames},     // "Mo." takes 21.7 pixels
      {"fi_FI", kShortNames},     // "ma", 18 pixels
      {"ru_RU", kShortNames},     // "пн" to "вс", 14 to 17 pixels
      {"es_ES", kSingleLetters},  // "dom", 25.3 pixels
      {"en_US", kSingleLetters},  // "Wed", 26 pixels
      {"pt_PT", std::nullopt},   {"ka_GE", std::nullopt}, {"ar_EG", std::nullopt},
  };
  const ScopedDefaultLocale restored;
  for (const auto& [name, expected] : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    Open(2025y / June / 15);
    QTest::qWait(0);  // the table is fitted once laid out
    const Heads drawn = DrawnHeads();
    EXPECT_NE(drawn, kOther) << name << ": a name cut, or not the locale's";
    if (expected) {
      EXPECT_EQ(drawn, *expected) << name;
    }
    const QString folder = qEnvironmentVariable("PASCUA_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
      calendar_->grab().save(folder + QStringLiteral("/day-names-%1.png").arg(name));
    }
    form_.reset();
  }
}

// The names a screen reader gives the buttons of a calendar's bar, by their object names.
QMap<QString, QString> ButtonNames(QAccessibleInterface* bar) {
  QMap<QString, QString> names;
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* part = bar->child(i);
    if (part->object() != nullptr)
      names[part->object()->objectName()] = part->text(QAccessible::Name);
  }
  return names;
}

// What a screen reader reaches when it walks the control: Qt's calendar, with its bar and its
// arrows named and its table of days with each day's whole name however the name is drawn, and
// beside it the line of today.
TEST_F(MonthCalendar, IsHeardAsItIsSeen) {
  const struct {
    const char* locale;
    const char* today_line;
    const char* previous;
    const char* next;
  } cases[] = {
      {"es_ES", "Hoy: 15/6/25", "Mes anterior", "Mes siguiente"},          // letters drawn
      {"en_US", "Today: 6/15/25", "Previous month", "Next month"},         // letters drawn
      {"de_DE", "Heute: 15.06.25", "Vorheriger Monat", "Nächster Monat"},  // short names drawn
  };
  const ScopedDefaultLocale restored;
  for (const auto& [name, today_line, previous, next] : cases) {
    SCOPED_TRACE(name);
    const QLocale locale{QString::fromLatin1(name)};
    QLocale::setDefault(locale);
    QTranslator platform_texts;
    if (platform_texts.load(locale, QStringLiteral("platform"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"))) {
      QCoreApplication::installTranslator(&platform_texts);
    }
    Open(2025y / June / 15);
    QTest::qWait(0);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(calendar_);
    ASSERT_NE(box, nullptr);
    QStringList labels;
    QAccessibleInterface* calendar = nullptr;
    for (int i = 0; i < box->childCount(); ++i) {
      QAccessibleInterface* part = box->child(i);
      if (part->role() == QAccessible::StaticText) labels << part->text(QAccessible::Name);
      if (part->object() == view_) calendar = part;
    }
    ASSERT_NE(calendar, nullptr);
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < calendar->childCount(); ++i) {
      if (calendar->child(i)->role() == QAccessible::Table) table = calendar->child(i);
    }
    EXPECT_EQ(calendar->child(0)->object()->objectName(), "qt_calendar_navigationbar");
    const QMap<QString, QString> buttons = ButtonNames(calendar->child(0));
    EXPECT_EQ(buttons.value("qt_calendar_prevmonth"), QString::fromUtf8(previous));
    EXPECT_EQ(buttons.value("qt_calendar_nextmonth"), QString::fromUtf8(next));
    EXPECT_EQ(labels, QStringList{QString::fromUtf8(today_line)});
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    for (int column = 0; column < 7; ++column) {
      const int day = (locale.firstDayOfWeek() - 1 + column) % 7 + 1;
      EXPECT_EQ(table->tableInterface()->cellAt(0, column)->text(QAccessible::Name),
                locale.dayName(day, QLocale::LongFormat))
          << "column " << column;
    }
    form_.reset();
    QCoreApplication::removeTranslator(&platform_texts);
  }
}

// A font changed while the calendar is shown, here one that spaces its letters wider at the same
// height (the table keeps its size): the day names are fitted to it again, and the line of today
// takes it, in bold.
TEST_F(MonthCalendar, RefitsItsDayNamesWhenItsFontChanges) {
  {
    const ScopedDefaultLocale german(QLocale(QStringLiteral("de_DE")));  // "Mo." fits the font
    Open(2027y / March / 1);
  }
  QTest::qWait(0);
  ASSERT_EQ(DrawnHeads(), Heads::kShortNames);

  QFont spaced = calendar_->font();
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  calendar_->setFont(spaced);
  EXPECT_TRUE(QTest::qWaitFor([&] { return DrawnHeads() == Heads::kSingleLetters; }, 1000))
      << "\"Mo.\" spaced 6 pixels apart is wider than its column";
  const QFont today_font = ChildOf<QLabel>(calendar_, "TodayLine")->font();
  EXPECT_EQ(today_font.letterSpacing(), 6);
  EXPECT_TRUE(today_font.bold());
}

// A locale given to the shown calendar: its line of today writes the date the locale's way, and
// its day names are fitted again (German "Mo." fits where Spanish "dom" does not).
TEST_F(MonthCalendar, FollowsALocaleGivenWhileShown) {
  Open(2027y / March / 1);
  QTest::qWait(0);
  ASSERT_EQ(DrawnHeads(), Heads::kSingleLetters);
  ASSERT_EQ(TodayLine(), "Hoy: 1/3/27");

  calendar_->setLocale(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(TodayLine(), "Hoy: 01.03.27");
  EXPECT_TRUE(QTest::qWaitFor([&] { return DrawnHeads() == Heads::kShortNames; }, 1000));
}

// Weekends keep Qt's cue, a colour of their own: the colour given where their small digits read in
// it (a step above text contrast), and elsewhere a shade of it that reads, darker on a light
// ground, lighter on a dark one. Qt's red reads at text contrast on black (5.3:1), yet its small
// digits do not, nor on white (4:1); a dark red on white (11:1) stays. The shade follows the theme,
// whichever way it switches, and is taken from the colour given each time.
TEST_F(MonthCalendar, WeekendsKeepTheirColourInAShadeThatReads) {
  const ScopedPalette restored;
  const QColor dark_red(0x80, 0x00, 0x00);
  const struct {
    QColor given;
    std::vector<QColor> bases;  // the theme's, one after another
  } cases[] = {
      {Qt::red, {Qt::black}},  // Qt's own
      {Qt::red, {Qt::white}},
      {Qt::red, {Qt::white, Qt::black, Qt::white}},
      {dark_red, {Qt::white}},
  };
  int switches = 0;
  for (const auto& [given, bases] : cases) {
    Open(2025y / June / 15);
    QTextCharFormat coloured;
    coloured.setForeground(given);
    view_->setWeekdayTextFormat(Qt::Sunday, coloured);
    for (const QColor& base : bases) {
      QPalette theme = restored.Before();
      theme.setColor(QPalette::Base, base);
      theme.setColor(QPalette::ToolTipBase,
                     QColor::fromHsv(40 * ++switches, 255, 255));  // a switch
      QApplication::setPalette(theme);  // the calendar looks at its weekends again, once it has it
      ASSERT_TRUE(QTest::qWaitFor([&] {
        return view_->palette().color(QPalette::ToolTipBase) == theme.color(QPalette::ToolTipBase);
      }));
      const QBrush shown = view_->weekdayTextFormat(Qt::Sunday).foreground();
      const std::string what = given.name().toStdString() + " on " + base.name().toStdString();
      ASSERT_NE(shown.style(), Qt::NoBrush) << what << ": written as the rest of the week";
      const QColor ink = shown.color();
      std::printf("%s: %s, %.2f:1\n", what.c_str(), qPrintable(ink.name()), Contrast(ink, base));
      EXPECT_GE(Contrast(ink, base), kReadsAsText + 1.0) << what;
      EXPECT_EQ(ink.hue(), given.hue()) << what << ": " << ink.name().toStdString();
      if (Contrast(given, base) >= kReadsAsText + 1.0) {
        EXPECT_EQ(ink, given) << what;
      } else if (base == Qt::white) {
        EXPECT_LT(ink.lightness(), given.lightness()) << what << ": not darker";
      } else {
        EXPECT_GT(ink.lightness(), given.lightness()) << what << ": not lighter";
      }
    }
    form_.reset();
  }
}

// Painted colours, in a light and a dark theme.
struct Theme {
  const char* name;
  QPalette (*palette)();  // called once the application exists
};

void PrintTo(const Theme& theme, std::ostream* out) {
  *out << theme.name;
}

class MonthCalendarIn : public MonthCalendar, public testing::WithParamInterface<Theme> {
 protected:
  void SetUp() override { theme_.emplace(GetParam().palette()); }
  void TearDown() override {
    MonthCalendar::TearDown();
    theme_.reset();
  }

  QImage Painted() const { return calendar_->grab().toImage(); }  // the calendar, in the shown form

  // The pixels that the circle around today changes: today moved off the month, and back.
  QRect TodayCircle(QImage& with, QImage& without) {
    with = Painted();
    ClockMovesTo(2030y / January / 1);
    without = Painted();
    QRect changed;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      }
    }
    return changed;
  }

  // Every cell of the table of days, day names first, reads as text must.
  void ExpectEveryCellReads(const QImage& painted) const {
    for (const auto& [text, area] : ShownCells(ChildOf<QTableView>(calendar_), calendar_)) {
      EXPECT_GE(InkOn(painted, area.adjusted(1, 1, -1, -1)).contrast, kReadsAsText)
          << text.toStdString() << " at " << area.x() << "," << area.y();
    }
  }

  std::optional<ScopedPalette> theme_;
};

TEST_P(MonthCalendarIn, DaysNamesAndTodaysLineReadAtTextContrast) {
  Open(2025y / June / 15);
  const QImage image = Painted();
  ExpectEveryCellReads(image);
  const QLabel* line = ChildOf<QLabel>(calendar_, "TodayLine");
  EXPECT_GE(InkOn(image, line->geometry()).contrast, kReadsAsText);
}

// The theme switched while the calendar is shown, from the other one of the two.
TEST_P(MonthCalendarIn, DaysReadAtTextContrastAfterTheThemeSwitchesWhileShown) {
  const QPalette theme = QApplication::palette();
  const bool dark = theme.color(QPalette::Base).lightnessF() < 0.5;
  QApplication::setPalette(dark ? QApplication::style()->standardPalette() : DarkPalette());
  Open(2025y / June / 15);
  view_->setSelectedDate(QDate(2025, 6, 10));
  QApplication::setPalette(theme);
  QTest::qWait(20);  // the switch reaches the calendar, then it repaints
  ExpectEveryCellReads(Painted());
}

TEST_P(MonthCalendarIn, TodaysCircleStandsOutOnAPlainCellAndOnTheSelectedOne) {
  for (const QDate selected : {QDate(2025, 6, 10), QDate(2025, 6, 15)}) {
    Open(2025y / June / 15);
    view_->setSelectedDate(selected);
    QImage with, without;
    const QRect circle = TodayCircle(with, without);
    ASSERT_FALSE(circle.isEmpty()) << "no circle around today";
    const QColor cell = InkOn(without, circle).ground;  // the pixels the circle changes, on it
    double strongest = 1;
    for (int y = circle.top(); y <= circle.bottom(); ++y) {
      for (int x = circle.left(); x <= circle.right(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        strongest = std::max(strongest, Contrast(with.pixelColor(x, y), cell));
      }
    }
    EXPECT_GE(strongest, kReadsAsMark) << "selected " << selected.toString().toStdString();
    form_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, MonthCalendarIn,
    testing::Values(Theme{"Light", [] { return QApplication::style()->standardPalette(); }},
                    Theme{"Dark", DarkPalette}),
    [](const testing::TestParamInfo<Theme>& row) { return std::string{row.param.name}; });

}  // namespace
}  // namespace platform
