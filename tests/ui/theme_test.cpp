// The window while the desktop switches its theme, light to dark and back, as desktops now do at
// sunset and sunrise: every text measured against what stands behind it, from the pixels painted.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "main_window.hpp"
#include "themes.hpp"
#include "ui/Unit1_form.hpp"

namespace {

// A dark theme on a lighter grey, as Adwaita-Dark and Breeze Dark paint their windows: pure red on
// it reads at less than 3:1.
QPalette LighterDarkPalette() {
  QPalette palette = DarkPalette();
  for (const auto role : {QPalette::Window, QPalette::Button}) {
    palette.setColor(role, QColor(0x48, 0x48, 0x48));
  }
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, Qt::white);
  }
  return palette;
}

struct Reading {
  std::string what;
  double contrast;
  double wanted;
};

// Every text of the window: the controls' (inside their frames, where the text stands on the
// control's own ground) and the calendar's line of today.
std::vector<Reading> ReadEveryText(QWidget* window) {
  const QImage image = window->grab().toImage();
  std::vector<Reading> readings;
  const auto read = [&](const std::string& what, const QWidget* widget, int inset, double wanted) {
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    readings.push_back(
        {what, StrongestContrast(image, area.adjusted(inset, inset, -inset, -inset)), wanted});
  };
  for (const auto& control : Form1Definition().Controls) {
    const std::string name(control.Properties.Name);
    const QWidget* widget = window->findChild<QWidget*>(QString::fromStdString(name));
    if (name == "MonthCalendar1") {
      read("the line of today", widget->findChild<QLabel*>("TodayLine"), 0, kReadsAsText);
      continue;  // the table of days: MonthCalendarIn.* measures it in both themes
    }
    // Bold text in a colour of the design's own wants 3:1; the theme's own text 4.5:1.
    const bool designed_colour = control.Properties.Font.Color != platform::clWindowText;
    read(name, widget, qobject_cast<const QLabel*>(widget) != nullptr ? 0 : 3,
         designed_colour ? kReadsAsMark : kReadsAsText);
  }
  return readings;
}

TEST_F(MainWindow, EveryTextReadsWhileTheThemeSwitchesToDarkAndBack) {
  ClickYear("2024");
  ASSERT_FALSE(PressCalculate().has_value());  // text in every box
  const QPalette light = QApplication::palette();
  const struct {
    const char* name;
    QPalette palette;
  } themes[] = {{"dark", DarkPalette()},
                {"light", light},
                {"lighter dark", LighterDarkPalette()},
                {"light again", light}};
  for (const auto& theme : themes) {
    QApplication::setPalette(theme.palette);
    QTest::qWait(20);  // the switch reaches every widget, then the window repaints
    const QImage image = Window()->grab().toImage();
    EXPECT_EQ(image.pixelColor(4, 4), theme.palette.color(QPalette::Button))
        << theme.name << ": the window's ground follows the theme";
    for (const Reading& reading : ReadEveryText(Window())) {
      std::printf("%s: %s %.1f:1\n", theme.name, reading.what.c_str(), reading.contrast);
      EXPECT_GE(reading.contrast, reading.wanted) << theme.name << ": " << reading.what;
    }
  }
  QApplication::setPalette(light);
}

// Read from the pixels painted: the heading on the window's ground, in the theme it was switched
// to, also where the switch came while another window was active (a settings program, say).
TEST_F(MainWindow, TheHeadingKeepsItsRedWhereItReadsAndALegibleRedWhereItDoesNot) {
  const QPalette light = QApplication::palette();
  auto* heading = Control<QLabel>("Label1");
  QWidget settings;
  for (const bool while_inactive : {false, true}) {
    for (const auto& [palette, designed_red] :
         {std::pair{light, true}, {DarkPalette(), true}, {LighterDarkPalette(), false}}) {
      if (while_inactive) {
        settings.show();
        settings.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
      }
      QApplication::setPalette(palette);
      if (while_inactive) {
        ASSERT_TRUE(ReactivateLikeADesktop(Window()));
      }
      QTest::qWait(20);
      const QColor ink = heading->palette().color(QPalette::WindowText);
      const QImage painted = heading->grab().toImage();
      const double contrast = StrongestContrast(painted, painted.rect());
      SCOPED_TRACE(ink.name().toStdString() + (while_inactive ? ", switched while inactive" : ""));
      EXPECT_EQ(ink == QColor(Qt::red), designed_red);
      EXPECT_GE(contrast, designed_red ? kReadsAsMark : kReadsAsText);
      EXPECT_EQ(ink.hsvHue(), 0) << "still a red";
      EXPECT_GT(ink.hsvSaturationF(), 0.3) << "still a red";
    }
  }
  QApplication::setPalette(light);
}

}  // namespace
