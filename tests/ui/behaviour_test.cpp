// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// What the window does: filling the year list, selecting a year and computing Easter Sunday, with
// every failure reported in an error box.
#include <QApplication>
#include <QLocale>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "bad_years.hpp"
#include "children.hpp"
#include "drawn_texts.hpp"
#include "main_window.hpp"

namespace {

using namespace std::chrono;

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->text();
  return rows;
}

QStringList ListedYears() {
  QStringList years;
  for (int year = kFirstListedYear; year <= kLastListedYear; ++year)
    years << QString::number(year);
  return years;
}

bool RowIsInView(const QListWidget* list, int row) {
  return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
}

TEST_F(MainWindow, StartsWithTheYearsListedAndTheCurrentYearSelected) {
  EXPECT_EQ(Rows(YearList()), ListedYears());
  ASSERT_EQ(YearList()->selectedItems().size(), 1);
  EXPECT_EQ(YearList()->selectedItems().front()->text(), "2025");
  EXPECT_TRUE(RowIsInView(YearList(), 2025 - kFirstListedYear));
  EXPECT_EQ(QApplication::focusWidget(), YearList());
  EXPECT_TRUE(YearBox()->text().isEmpty());
  EXPECT_TRUE(DayBox()->text().isEmpty());
  EXPECT_TRUE(MonthBox()->text().isEmpty());
  EXPECT_FALSE(Calculate()->isVisible());
  EXPECT_EQ(Calendar()->selectedDate(), QDate(2025, 6, 15));
  EXPECT_EQ(EasterMonth, 0);
  EXPECT_EQ(EasterDay, 0);
}

TEST_F(MainWindow, SelectsNoRowWhenTheCurrentYearIsNotListed) {
  for (const year_month_day today : {2077y / January / 10, 1979y / December / 31}) {
    Reopen(today);
    EXPECT_EQ(Rows(YearList()), ListedYears());
    EXPECT_TRUE(YearList()->selectedItems().isEmpty());
    EXPECT_FALSE(Calculate()->isVisible());
    EXPECT_TRUE(YearBox()->text().isEmpty());
    EXPECT_EQ(Calendar()->selectedDate(),
              QDate(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day()))));
  }
}

TEST_F(MainWindow, ClickingAYearPutsItInTheYearBoxAndShowsCalcular) {
  TypeYear("something typed");
  ClickYear("1999");
  EXPECT_EQ(YearBox()->text(), "1999");
  EXPECT_TRUE(Calculate()->isVisible());
  ClickYear("2025");  // the row selected at the start
  EXPECT_EQ(YearBox()->text(), "2025");
}

TEST_F(MainWindow, ArrowKeysInTheListCountAsSelecting) {
  QTest::keyClick(YearList(), Qt::Key_Down);
  EXPECT_EQ(YearBox()->text(), "2026");
  EXPECT_TRUE(Calculate()->isVisible());
  QTest::keyClick(YearList(), Qt::Key_Up);
  QTest::keyClick(YearList(), Qt::Key_Up);
  EXPECT_EQ(YearBox()->text(), "2024");
}

// The same result in every regional setting: the date text is read back as it is written.
struct LocaleCase {
  const char* name;
  QLocale locale;
};

void PrintTo(const LocaleCase& row, std::ostream* out) {
  *out << row.name;
}

class MainWindowIn : public MainWindow, public testing::WithParamInterface<LocaleCase> {
 protected:
  void SetUp() override {
    QLocale::setDefault(GetParam().locale);
    MainWindow::SetUp();
  }
  void TearDown() override {
    MainWindow::TearDown();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  }
};

TEST_P(MainWindowIn, ShowsEasterSundayOfTheSelectedYear) {
  struct Case {
    const char* year;
    const char* day_text;
    const char* month_text;
    QDate date;
  };
  for (const Case& c : {Case{"2024", "   Día  31", " de MARZO", QDate(2024, 3, 31)},
                        Case{"2029", "   Día  1", " de ABRIL", QDate(2029, 4, 1)},
                        Case{"2038", "   Día  25", " de ABRIL", QDate(2038, 4, 25)},
                        Case{"2008", "   Día  23", " de MARZO", QDate(2008, 3, 23)}}) {
    ClickYear(c.year);
    EXPECT_FALSE(PressCalculate().has_value()) << c.year;
    EXPECT_EQ(DayBox()->text(), QString::fromUtf8(c.day_text));
    EXPECT_EQ(MonthBox()->text(), QString::fromUtf8(c.month_text));
    EXPECT_EQ(Calendar()->selectedDate(), c.date);
    EXPECT_EQ(Calendar()->monthShown(), c.date.month());
    EXPECT_EQ(Calendar()->yearShown(), c.date.year());
    EXPECT_EQ(EasterMonth, c.date.month());
    EXPECT_EQ(EasterDay, c.date.day());
  }
}

// The calendar writes in the user's language and script: the first day of the week is the
// locale's, every day name fits its column, and its numbers are written in one set of digits.
TEST_P(MainWindowIn, CalendarWritesInTheLocalesOwnWay) {
  ClickYear("2024");
  ASSERT_FALSE(PressCalculate().has_value());
  QCalendarWidget* calendar = Calendar();

  // Qt's table of days, and the year on view above it: both Qt's own children, reached by their
  // type and object name, so that a Qt which changes them fails here.
  auto* days = ChildOf<QTableView>(calendar);
  auto* year = ChildOf<QToolButton>(calendar, "qt_calendar_yearbutton");
  ASSERT_NE(days, nullptr);
  ASSERT_NE(year, nullptr);
  for (const DrawnHead& head : DrawnDayNames(calendar)) {
    EXPECT_FALSE(head.text.isEmpty());
    EXPECT_TRUE(head.whole) << head.text.toStdString() << " is cut";
  }
  QString numbers = year->text() + TodayLine()->text();
  const qreal below_the_names = days->visualRect(days->model()->index(0, 0)).bottom();
  for (const DrawnText& drawn : DrawnTexts(days->viewport())) {
    if (drawn.box.center().y() > below_the_names) numbers += drawn.text;
  }
  QSet<char16_t> zeros;  // the zero of each set of digits met
  for (const QChar c : numbers) {
    if (c.isDigit()) zeros.insert(static_cast<char16_t>(c.unicode() - c.digitValue()));
  }
  EXPECT_EQ(zeros.size(), 1) << numbers.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RegionalSettings, MainWindowIn,
    testing::Values(LocaleCase{"Spanish", QLocale(QLocale::Spanish, QLocale::Spain)},
                    LocaleCase{"MonthFirstEnglish",
                               QLocale(QLocale::English, QLocale::UnitedStates)},
                    LocaleCase{"DotSeparatedGerman", QLocale(QLocale::German, QLocale::Germany)},
                    LocaleCase{"ArabicEgypt", QLocale(QLocale::Arabic, QLocale::Egypt)},
                    LocaleCase{"PersianIran", QLocale(QLocale::Persian, QLocale::Iran)},
                    LocaleCase{"HebrewIsrael", QLocale(QLocale::Hebrew, QLocale::Israel)},
                    LocaleCase{"YearFirstJapanese", QLocale(QLocale::Japanese, QLocale::Japan)},
                    LocaleCase{"ThaiThailand", QLocale(QLocale::Thai, QLocale::Thailand)},
                    LocaleCase{"ChineseChina", QLocale(QLocale::Chinese, QLocale::China)},
                    LocaleCase{"PlainC", QLocale::c()}),
    [](const testing::TestParamInfo<LocaleCase>& row) { return std::string{row.param.name}; });

// Whatever CALCULAR reads as a year, the calendar reads as that year too: a plus sign, blanks
// before it, leading zeros.
TEST_F(MainWindow, ReadsTheYearBoxAsTypedOnceCalcularIsVisible) {
  ClickYear("2000");
  for (const auto& [typed, date] :
       {std::pair{" 2024", QDate(2024, 3, 31)}, std::pair{"+2024", QDate(2024, 3, 31)},
        std::pair{" +2029", QDate(2029, 4, 1)}, std::pair{"1818", QDate(1818, 3, 22)},
        std::pair{"09006", QDate(9006, 4, 20)}}) {
    TypeYear(typed);
    EXPECT_FALSE(PressCalculate().has_value()) << typed;
    EXPECT_EQ(Calendar()->selectedDate(), date) << typed;
  }
}

class MainWindowFailure : public MainWindow, public testing::WithParamInterface<BadYear> {};

// Each failure starts from the result of 2024 on screen. A text that is no integer changes
// nothing; a date the calendar cannot take shows the new result while the calendar keeps its date.
TEST_P(MainWindowFailure, IsReportedInAnErrorBoxAndTheProgramGoesOn) {
  const BadYear& c = GetParam();
  ClickYear("2024");
  ASSERT_FALSE(PressCalculate().has_value());
  TypeYear(QString::fromUtf8(c.typed));

  const std::optional<ErrorBox> box = PressCalculate();

  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, QString::fromUtf8(c.message));
  EXPECT_EQ(box->icon, QMessageBox::Critical);
  const bool computed = c.day_text != nullptr;
  EXPECT_EQ(DayBox()->text(), QString::fromUtf8(computed ? c.day_text : "   Día  31"));
  EXPECT_EQ(MonthBox()->text(), QString::fromUtf8(computed ? c.month_text : " de MARZO"));
  EXPECT_EQ(EasterMonth, computed ? 4 : 3);
  EXPECT_EQ(QStringLiteral("   Día  %1").arg(EasterDay), DayBox()->text());
  EXPECT_EQ(Calendar()->selectedDate(), QDate(2024, 3, 31));
  EXPECT_EQ(YearBox()->text(), QString::fromUtf8(c.typed));
  EXPECT_EQ(YearList()->count(), kListedYears);
  EXPECT_TRUE(Window()->isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(BadYears, MainWindowFailure, testing::ValuesIn(kBadYears),
                         [](const testing::TestParamInfo<BadYear>& row) {
                           return std::string{row.param.name};
                         });

TEST_F(MainWindow, APastedTenMegabytesIsCutToTheBoxsBoundAndReportedWhole) {
  ClickYear("2024");
  PasteYear(QString(10 << 20, QLatin1Char('7')));
  // Qt's usual bound on an edit box's text: far above any year, far below what keeps Qt busy.
  ASSERT_EQ(YearBox()->text().size(), 32767);

  const std::optional<ErrorBox> box = PressCalculate();

  ASSERT_TRUE(box.has_value());
  EXPECT_TRUE(box->text.startsWith("'777"));
  EXPECT_TRUE(box->text.contains(QChar(0x2026)));
  EXPECT_TRUE(box->text.endsWith("777' is not a valid integer value."));
  EXPECT_TRUE(box->text_fits);
  TypeYear("2029");
  EXPECT_FALSE(PressCalculate().has_value());
  EXPECT_EQ(Calendar()->selectedDate(), QDate(2029, 4, 1));
  EXPECT_EQ(YearList()->count(), kListedYears);
}

TEST_F(MainWindow, TypingInTheResultBoxesChangesNothingElse) {
  ClickYear("2024");
  ASSERT_FALSE(PressCalculate().has_value());
  QTest::keyClicks(DayBox(), "x");
  QTest::keyClicks(MonthBox(), "y");
  EXPECT_EQ(EasterMonth, 3);
  EXPECT_EQ(EasterDay, 31);
  EXPECT_EQ(Calendar()->selectedDate(), QDate(2024, 3, 31));
}

}  // namespace
