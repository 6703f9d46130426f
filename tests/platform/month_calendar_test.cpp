// The month calendar on its own: today follows the clock, and what it paints stays legible on light
// and dark themes, read from the pixels painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <memory>

#include "platform/dates.hpp"
#include "platform/qt/contrast.hpp"
#include "platform/qt/month_calendar_widget.hpp"

namespace platform {
namespace {

using namespace std::chrono;

TLocalTime At(year_month_day day, milliseconds time_of_day) {
  return local_days{day} + time_of_day;
}

class MonthCalendar : public testing::Test {
 protected:
  void TearDown() override {
    calendar_.reset();
    SetNowForTesting(std::nullopt);
  }

  void Open(TLocalTime now) {
    SetNowForTesting(now);
    calendar_ = std::make_unique<MonthCalendarWidget>(nullptr);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    calendar_->setFont(font);
    calendar_->resize(218, 185);
    calendar_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar_.get()));
  }

  // The user goes to another window and comes back.
  void SwitchAwayAndBack() {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    calendar_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar_.get()));
  }

  QString TodayLine() const { return calendar_->findChild<QLabel*>("TodayLine")->text(); }

  std::unique_ptr<MonthCalendarWidget> calendar_;
};

TEST_F(MonthCalendar, TodayMovesOnAtMidnightWhileTheWindowStaysOpen) {
  Open(At(2025y / June / 15, 23h + 59min + 59s + 800ms));
  calendar_->SelectDate(QDate(2025, 6, 10));
  EXPECT_EQ(calendar_->Today(), QDate(2025, 6, 15));
  EXPECT_EQ(TodayLine(), "Hoy: 15/6/25");

  SetNowForTesting(At(2025y / June / 16, 200ms));
  EXPECT_TRUE(QTest::qWaitFor([&] { return calendar_->Today() == QDate(2025, 6, 16); }, 3000));
  EXPECT_EQ(TodayLine(), "Hoy: 16/6/25");
  EXPECT_EQ(calendar_->SelectedDate(), QDate(2025, 6, 10));  // the user's choice stays
}

TEST_F(MonthCalendar, TodayIsReadAgainWhenTheWindowBecomesActive) {
  // Long before midnight: only the activation can notice the clock was set, or the machine slept.
  Open(At(2025y / June / 15, 9h));
  SetNowForTesting(At(2025y / June / 20, 9h));
  EXPECT_EQ(calendar_->Today(), QDate(2025, 6, 15));
  SwitchAwayAndBack();
  EXPECT_EQ(calendar_->Today(), QDate(2025, 6, 20));
  EXPECT_EQ(TodayLine(), "Hoy: 20/6/25");
}

// Painted colours, in a light and a dark theme.
struct Theme {
  const char* name;
  QPalette (*palette)();  // called once the application exists
};

void PrintTo(const Theme& theme, std::ostream* out) {
  *out << theme.name;
}

QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xE6, 0xE6, 0xE6);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5A, 0x5A, 0x5A));
  dark.setColor(QPalette::Disabled, QPalette::Base, base);
  return dark;
}

// The strongest contrast of any pixel of the area against the colour of its corner.
double StrongestContrast(const QImage& image, const QRect& area) {
  const QColor background = image.pixelColor(area.topLeft() + QPoint(1, 1));
  double strongest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    }
  }
  return strongest;
}

class MonthCalendarIn : public MonthCalendar, public testing::WithParamInterface<Theme> {
 protected:
  void SetUp() override {
    theme_before_ = QApplication::palette();
    QApplication::setPalette(GetParam().palette());
  }
  void TearDown() override {
    MonthCalendar::TearDown();
    QApplication::setPalette(theme_before_);
  }

  QImage Painted() const { return calendar_->grab().toImage(); }

  // Where each cell of Qt's table of days lies in the calendar, day names first.
  std::vector<QRect> Cells() const {
    auto* days = calendar_->findChild<QTableView*>();
    std::vector<QRect> cells;
    for (int row = 0; row < days->model()->rowCount(); ++row) {
      for (int column = 0; column < days->model()->columnCount(); ++column) {
        const QRect cell = days->visualRect(days->model()->index(row, column));
        cells.emplace_back(days->viewport()->mapTo(calendar_.get(), cell.topLeft()), cell.size());
      }
    }
    return cells;
  }

  // The pixels that the circle around today changes: today moved off the month, and back.
  QRect TodayCircle(QImage& with, QImage& without) {
    with = Painted();
    SetNowForTesting(At(2030y / January / 1, 9h));
    SwitchAwayAndBack();
    without = Painted();
    QRect changed;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      }
    }
    return changed;
  }

  QPalette theme_before_;
};

TEST_P(MonthCalendarIn, DaysNamesAndTodaysLineReadAtTextContrast) {
  Open(At(2025y / June / 15, 9h));
  const QImage image = Painted();
  for (const QRect& cell : Cells()) {
    EXPECT_GE(StrongestContrast(image, cell.adjusted(1, 1, -1, -1)), kTextContrast)
        << "cell at " << cell.x() << "," << cell.y();
  }
  const QLabel* line = calendar_->findChild<QLabel*>("TodayLine");
  EXPECT_GE(StrongestContrast(image, line->geometry()), kTextContrast);
}

TEST_P(MonthCalendarIn, TodaysCircleStandsOutOnAPlainCellAndOnTheSelectedOne) {
  for (const QDate selected : {QDate(2025, 6, 10), QDate(2025, 6, 15)}) {
    Open(At(2025y / June / 15, 9h));
    calendar_->SelectDate(selected);
    QImage with, without;
    const QRect circle = TodayCircle(with, without);
    ASSERT_FALSE(circle.isEmpty()) << "no circle around today";
    const QColor cell = without.pixelColor(circle.topLeft());
    double strongest = 1;
    for (int y = circle.top(); y <= circle.bottom(); ++y) {
      for (int x = circle.left(); x <= circle.right(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        strongest = std::max(strongest, ContrastRatio(with.pixelColor(x, y), cell));
      }
    }
    EXPECT_GE(strongest, kMarkContrast) << "selected " << selected.toString().toStdString();
    calendar_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, MonthCalendarIn,
    testing::Values(Theme{"Light", [] { return QApplication::style()->standardPalette(); }},
                    Theme{"Dark", DarkPalette}),
    [](const testing::TestParamInfo<Theme>& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace platform
