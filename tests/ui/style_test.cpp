// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The window in each widget style a desktop may give it: Qt's own (Fusion, Windows), GNOME's
// Adwaita, Adwaita-Dark and Adwaita-HighContrast and KDE's Breeze where the release has them. In
// each, every week of the calendar and its line of today are whole, the calendar keeps clear of
// Salir, and every text reads. The shown form
// is grabbed into the screenshot folder (PASCUA_SCREENSHOTS) for a person to look at.
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <optional>

#include "children.hpp"
#include "legibility.hpp"
#include "main_window.hpp"
#include "themes.hpp"

namespace {

class MainWindowInStyle : public MainWindow, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    style_before_ = QApplication::style()->name();
    if (!QStyleFactory::keys().contains(GetParam(), Qt::CaseInsensitive)) {
      // scripts/test names the styles it installed: one of those missing is a fault.
      const QStringList installed =
          qEnvironmentVariable("PASCUA_STYLES_INSTALLED").split(' ', Qt::SkipEmptyParts);
      if (installed.contains(GetParam(), Qt::CaseInsensitive)) {
        FAIL() << GetParam() << " was installed, yet Qt finds no such style among "
               << QStyleFactory::keys().join(", ").toStdString();
      }
      GTEST_SKIP() << GetParam() << " is not installed on this machine";
    }
    QApplication::setStyle(GetParam());
    QApplication::setPalette(QApplication::style()->standardPalette());
    MainWindow::SetUp();
  }
  void TearDown() override {
    MainWindow::TearDown();
    QApplication::setStyle(style_before_);
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  QString style_before_;
};

TEST_P(MainWindowInStyle, EveryWeekOfTheCalendarAndItsLineOfTodayAreWhole) {
  ClickYear("2027");  // March 2027 takes six rows: the 29th to the 31st are in the sixth
  ASSERT_FALSE(PressCalculate().has_value());
  ASSERT_EQ(Calendar()->selectedDate(), QDate(2027, 3, 28));

  auto* days = ChildOf<QTableView>(Calendar());
  const QRect view = days->viewport()->rect();
  const int row_height = days->rowHeight(1);
  for (int row = 1; row <= 6; ++row) {
    const QRect week = days->visualRect(days->model()->index(row, 0));
    const int showing = view.intersected(week).height();
    EXPECT_EQ(showing, week.height()) << "week " << row << " is cut";
  }
  QWidget* calendar = Control<QWidget>("MonthCalendar1");
  const QLabel* today = TodayLine();
  EXPECT_TRUE(calendar->rect().contains(today->geometry())) << "the line of today is cut";
  EXPECT_GE(today->height(), today->sizeHint().height());
  const int gap_to_salir = Exit()->geometry().top() - calendar->geometry().bottom();
  EXPECT_GT(gap_to_salir, 0) << "the calendar reaches Salir";

  const QString folder = qEnvironmentVariable("PASCUA_SCREENSHOTS");
  if (!folder.isEmpty() && QDir().mkpath(folder)) {
    Window()->grab().save(folder + QStringLiteral("/style-%1.png").arg(GetParam()));
  }
  std::printf("%s: calendar %d pixels high, weeks %d pixels\n", GetParam(), calendar->height(),
              row_height);
}

// Measured from the pixels: every text at 4.5:1 against its ground (the heading 3:1 in its designed
// red), the calendar's month and year on its bar, and the pictures on Salir and on the month arrows
// at 3:1; with no icon theme, and with the icon theme GNOME installs where it is (the styles take
// some pictures from it).
TEST_P(MainWindowInStyle, EveryTextAndSalirsPictureRead) {
  const QString theme_before = QIcon::themeName();
  for (const QString& theme : {QString(), QStringLiteral("Adwaita")}) {
    if (!theme.isEmpty() && !QDir(QStringLiteral("/usr/share/icons/") + theme).exists()) continue;
    QIcon::setThemeName(theme);
    Reopen(kToday);
    ClickYear("2027");
    ASSERT_FALSE(PressCalculate().has_value());
    std::vector<Reading> readings = ReadEveryText(Window());
    readings.push_back(ReadSalirsPicture(Window()));
    const std::string with = theme.isEmpty() ? "no icon theme" : theme.toStdString() + " icons";
    for (const Reading& reading : readings) {
      std::printf("%s, %s: %s %.2f:1\n", GetParam(), with.c_str(), reading.what.c_str(),
                  reading.contrast);
      EXPECT_GE(reading.contrast, reading.wanted) << reading.what << ", " << with;
    }
  }
  QIcon::setThemeName(theme_before);
}

// The number of pixels the weeks of a calendar's table take beyond what its table shows, however
// far the table is scrolled to its selected day.
int LastWeekCutBy(const QCalendarWidget& calendar) {
  const auto* days = ChildOf<QTableView>(&calendar);
  return days->verticalHeader()->length() - days->viewport()->height();
}

// Whether some of the picture reads at 3:1 on the ground, as a mark must.
bool PictureReads(const QIcon& picture, QSize size, const QColor& ground) {
  const QImage image = picture.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() > 200 && Contrast(pixel, ground) >= kReadsAsMark) return true;
    }
  }
  return false;
}

bool SamePicture(const QIcon& a, const QIcon& b, QSize size) {
  return a.pixmap(size).toImage() == b.pixmap(size).toImage();
}

// Each mend of Qt's look runs where Qt falls short in the style, and only there: whether Qt falls
// short is read from what Qt itself gives (the style's palette, and Qt's calendar of the same size
// and font as the program's, shown beside it), whether the mend ran from the program's widgets.
TEST_P(MainWindowInStyle, MendsQtOnlyWhereItFallsShort) {
  const QPalette qt = QApplication::palette();
  QCalendarWidget plain(Window());
  plain.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  plain.setFont(Calendar()->font());
  plain.setGeometry(QRect(QPoint(0, 0), Calendar()->size()));
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  QTest::qWait(0);  // the tables are laid out
  const QWidget* bar = ChildOf<QWidget>(&plain, "qt_calendar_navigationbar");
  const QWidget* our_bar = ChildOf<QWidget>(Calendar(), "qt_calendar_navigationbar");
  const QColor weekend = plain.weekdayTextFormat(Qt::Sunday).foreground().color();
  const QColor bar_ground = our_bar->palette().color(our_bar->backgroundRole());
  const auto arrow = [](const QWidget* calendar) {
    return ChildOf<QToolButton>(calendar, "qt_calendar_nextmonth");
  };
  const QSize arrow_size = arrow(&plain)->iconSize();
  const QIcon close = Exit()->style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, Exit());
  const QColor button = Exit()->palette().color(Exit()->backgroundRole());
  const double around =
      Contrast(qt.color(QPalette::Disabled, QPalette::Text), qt.color(QPalette::Base));
  const double selected =
      Contrast(qt.color(QPalette::HighlightedText), qt.color(QPalette::Highlight));
  const struct {
    const char* mend;
    bool fault;   // what Qt gives falls short
    bool active;  // the program's widget differs from what Qt gives
    // What Qt gives reads so well that no mend may touch it; where not given, what does not fall
    // short.
    std::optional<bool> needless = std::nullopt;
  } mends[] = {
      {"the calendar's month and year in the highlighted text colour",
       Contrast(bar->palette().color(QPalette::WindowText),
                our_bar->palette().color(our_bar->backgroundRole())) < kReadsAsText,
       our_bar->palette().color(QPalette::WindowText) !=
           bar->palette().color(QPalette::WindowText)},
      // The calendar's small digits may be made stronger than text needs (here and for the
      // weekends), never where Qt's colours already read at the guidelines' enhanced level.
      {"the days of the months around in a text colour that reads", around < kReadsAsText,
       Calendar()->palette().color(QPalette::Disabled, QPalette::Text) !=
           qt.color(QPalette::Disabled, QPalette::Text),
       around >= kReadsEnhanced},
      {"the selected day's highlight deeper", selected < kReadsAsText,
       Calendar()->palette().color(QPalette::Highlight) != qt.color(QPalette::Highlight),
       selected >= kReadsEnhanced},
      {"weekends in a shade of their colour that reads",
       Contrast(weekend, qt.color(QPalette::Base)) < kReadsAsText,
       Calendar()->weekdayTextFormat(Qt::Sunday).foreground().color() != weekend,
       Contrast(weekend, qt.color(QPalette::Base)) >= kReadsEnhanced},
      {"the weeks as high as their text", LastWeekCutBy(plain) > 0,
       ChildOf<QTableView>(Calendar())->verticalHeader()->minimumSectionSize() !=
           ChildOf<QTableView>(&plain)->verticalHeader()->minimumSectionSize()},
      {"Salir's picture in its text colour",
       close.isNull() || !PictureReads(close, Exit()->iconSize(), button),
       !SamePicture(Exit()->icon(), close, Exit()->iconSize())},
      {"the calendar's arrows in its text colour",
       !PictureReads(arrow(&plain)->icon(), arrow_size, bar_ground),
       !SamePicture(arrow(Calendar())->icon(), arrow(&plain)->icon(), arrow_size)},
      {"the calendar grown downward", false, Control<QWidget>("MonthCalendar1")->height() != 185},
      {"the list's rows without the focus in the text colour",
       Contrast(qt.color(QPalette::Inactive, QPalette::Text),
                qt.color(QPalette::Inactive, QPalette::Base)) < kReadsAsText,
       YearList()->palette().isBrushSet(QPalette::Inactive, QPalette::Text)},
  };
  const QColor our_weekend = Calendar()->weekdayTextFormat(Qt::Sunday).foreground().color();
  std::printf("%s: weekends %s, %.2f:1 on the table (Qt's %s, %.2f:1)\n", GetParam(),
              qPrintable(our_weekend.name()), Contrast(our_weekend, qt.color(QPalette::Base)),
              qPrintable(weekend.name()), Contrast(weekend, qt.color(QPalette::Base)));
  for (const auto& [mend, fault, active, needless] : mends) {
    std::printf("%s: %s: %s\n", GetParam(), mend, active ? "active" : "idle");
    EXPECT_TRUE(active || !fault) << mend << ": Qt's falls short, and it was left";
    EXPECT_FALSE(active && needless.value_or(!fault)) << mend << ": Qt's reads, and it was mended";
  }
  // Text larger than the weeks can hold at their text's height: the calendar grows by just that.
  QFont large = Control<QWidget>("MonthCalendar1")->font();
  large.setPixelSize(30);
  Control<QWidget>("MonthCalendar1")->setFont(large);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Control<QWidget>("MonthCalendar1")->height() > 185; }))
      << "the calendar did not grow for 30-pixel text";
  QTest::qWait(0);
  EXPECT_EQ(LastWeekCutBy(*Calendar()), 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, MainWindowInStyle,
                         testing::Values("Fusion", "Windows", "Adwaita", "Adwaita-Dark",
                                         "Adwaita-HighContrast", "Breeze"),
                         [](const testing::TestParamInfo<const char*>& row) {
                           return QString::fromLatin1(row.param).remove('-').toStdString();
                         });

}  // namespace
