// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The window while the desktop switches its theme, light to dark and back, as desktops now do at
// sunset and sunrise: every text measured against what stands behind it, from the pixels painted.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "legibility.hpp"
#include "main_window.hpp"
#include "scoped_settings.hpp"
#include "themes.hpp"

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

// KDE Plasma's Breeze colours, whose buttons are lighter than the windows they stand on.
QPalette WithBreezeColours(QPalette palette) {
  palette.setColor(QPalette::Window, QColor(0xEF, 0xF0, 0xF1));
  palette.setColor(QPalette::Button, QColor(0xFC, 0xFC, 0xFC));
  palette.setColor(QPalette::Base, Qt::white);
  return palette;
}

TEST_F(MainWindow, EveryTextReadsWhileTheThemeSwitchesToDarkAndBack) {
  ClickYear("2024");
  ASSERT_FALSE(PressCalculate().has_value());  // text in every box
  const ScopedPalette restored;
  const QPalette light = restored.Before();
  const struct {
    const char* name;
    QPalette palette;
  } themes[] = {{"dark", DarkPalette()},
                {"light", light},
                {"lighter dark", LighterDarkPalette()},
                {"Breeze's colours", WithBreezeColours(light)},
                {"light again", light}};
  for (const auto& theme : themes) {
    QApplication::setPalette(theme.palette);
    QTest::qWait(20);  // the switch reaches every widget, then the window repaints
    const QImage image = Window()->grab().toImage();
    EXPECT_EQ(image.pixelColor(4, 4), theme.palette.color(QPalette::Window))
        << theme.name << ": the window's ground follows the theme";
    for (const Reading& reading : ReadEveryText(Window())) {
      std::printf("%s: %s %.1f:1\n", theme.name, reading.what.c_str(), reading.contrast);
      EXPECT_GE(reading.contrast, reading.wanted) << theme.name << ": " << reading.what;
    }
  }
}

// Read from the pixels painted: the heading on the window's ground, in the theme it was switched
// to, also where the switch came while another window was active (a settings program, say).
TEST_F(MainWindow, TheHeadingKeepsItsRedWhereItReadsAndALegibleRedWhereItDoesNot) {
  const ScopedPalette restored;
  const QPalette light = restored.Before();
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
      const QImage painted = heading->grab().toImage();
      const auto [ink, ground, contrast] = InkOn(painted, painted.rect());
      SCOPED_TRACE(ink.name().toStdString() + (while_inactive ? ", switched while inactive" : ""));
      // The painted ink, as antialiasing leaves it: within a few steps of the colour drawn.
      const bool painted_in_the_designed_red = ink.red() > 240 && ink.green() + ink.blue() < 32;
      EXPECT_EQ(painted_in_the_designed_red, designed_red);
      EXPECT_GE(contrast, designed_red ? kReadsAsMark : kReadsAsText);
      EXPECT_LE(std::min(ink.hsvHue(), 360 - ink.hsvHue()), 10) << "still a red";
      EXPECT_GT(ink.hsvSaturationF(), 0.3) << "still a red";
    }
  }
}

// The look the desktop gives the program as it starts, its style and colours from the desktop's
// platform theme (GNOME's, Plasma's, LXQt's). PASCUA_DESKTOP_STYLE names the style the desktop was
// to give, PASCUA_DESKTOP_THEME the file of the platform theme's plugin; PASCUA_DESKTOP_LOOK names
// the form's screenshot in the screenshot folder.
void ExpectTheLookTheDesktopGave() {
  const QString style = qEnvironmentVariable("PASCUA_DESKTOP_STYLE");
  if (!style.isEmpty()) {
    EXPECT_EQ(QApplication::style()->name().toLower(), style.toLower())
        << "the desktop's platform theme gave another style";
  }
  const QString theme = qEnvironmentVariable("PASCUA_DESKTOP_THEME");
  if (!theme.isEmpty()) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const bool loaded = maps.readAll().contains(theme.toUtf8());
    EXPECT_TRUE(loaded) << "Qt did not load " << qPrintable(theme);
  }
}

TEST_F(MainWindow, EveryTextReadsInTheLookTheDesktopGaveAtStart) {
  ExpectTheLookTheDesktopGave();
  ClickYear("2027");
  ASSERT_FALSE(PressCalculate().has_value());
  std::vector<Reading> readings = ReadEveryText(Window());
  readings.push_back(ReadSalirsPicture(Window()));
  for (const Reading& reading : readings) {
    std::printf("%s: %s %.2f:1\n", qPrintable(QApplication::style()->name()), reading.what.c_str(),
                reading.contrast);
    EXPECT_GE(reading.contrast, reading.wanted) << reading.what;
  }
  const QString look = qEnvironmentVariable("PASCUA_DESKTOP_LOOK");
  const QString folder = qEnvironmentVariable("PASCUA_SCREENSHOTS");
  if (!look.isEmpty() && !folder.isEmpty()) Window()->grab().save(folder + '/' + look + ".png");
}

// An empty box is found by its fill or its edge against the form's ground at least as well as a
// plain Qt line edit of its size on a plain Qt window, in the same look.
TEST_F(MainWindow, EveryEmptyBoxShowsInTheLookTheDesktopGaveAtStart) {
  ExpectTheLookTheDesktopGave();
  const QImage form = Window()->grab().toImage();
  for (const char* name : {"EdAnn", "EdDia", "EdMes"}) {
    const auto* box = Control<QLineEdit>(name);
    ASSERT_TRUE(box->text().isEmpty()) << name;
    QWidget plain_window;
    QLineEdit plain_box(&plain_window);
    plain_box.setGeometry(QRect(QPoint(8, 8), box->size()));
    plain_box.setFocusPolicy(Qt::NoFocus);  // as the form's boxes are, the list having the focus
    plain_window.resize(box->size() + QSize(16, 16));
    plain_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain_window));
    const double shows = EmptyBoxShows(form, QRect(box->mapTo(Window(), QPoint()), box->size()));
    const double wanted = EmptyBoxShows(plain_window.grab().toImage(), plain_box.geometry());
    std::printf("%s: the empty %s %.2f:1, a plain line edit %.2f:1\n",
                qPrintable(QApplication::style()->name()), name, shows, wanted);
    EXPECT_GE(shows, wanted - 0.005) << name << " shows less than a plain line edit";
  }
}

}  // namespace
