// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The window as the form definition lays it out: placement, controls, fonts, colours, focus and
// keyboard.
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "children.hpp"
#include "design.hpp"
#include "main_window.hpp"
#include "scoped_settings.hpp"

namespace {

TEST_F(MainWindow, IsPlacedAndSizedAsDesigned) {
  EXPECT_EQ(Window()->frameGeometry().topLeft(), design::kWindowPlace);
  EXPECT_EQ(Window()->size(), design::kClientArea);
  EXPECT_EQ(Window()->windowTitle(), design::kCaption);
  EXPECT_EQ(Window()->objectName(), "Form1");
  EXPECT_EQ(qobject_cast<QScrollArea*>(Window())->viewport()->backgroundRole(),
            QPalette::Window);  // the theme's window colour, whatever the theme is now
  EXPECT_EQ(Window()->font().pixelSize(), design::kWindowFontPixels);
  EXPECT_FALSE(Window()->font().bold());
}

// Every control of the design, in the shown window: its place, size, font, colour, caption and the
// name a screen reader announces.
TEST_F(MainWindow, EveryControlSitsWhereDesignedWithItsFontAndNames) {
  for (const design::Control& designed : design::kControls) {
    SCOPED_TRACE(designed.name);
    QWidget* control = Control<QWidget>(designed.name);
    ASSERT_NE(control, nullptr);
    // The calendar's control is a box that holds Qt's calendar and the line of today; screen
    // readers know the control by the calendar.
    QWidget* qt_widget = control;
    if (QString(designed.name) == "MonthCalendar1") {
      qt_widget = ChildOf<QCalendarWidget>(control);
      ASSERT_NE(qt_widget, nullptr) << "no QCalendarWidget";
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_EQ(label->pos(), designed.bounds.topLeft());
      EXPECT_EQ(label->text(), designed.caption);
      EXPECT_EQ(label->size(), label->sizeHint()) << "a label fits its caption";
    } else {
      EXPECT_EQ(control->geometry(), designed.bounds);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text(), designed.caption);
    }
    EXPECT_EQ(control->font().pixelSize(), designed.font_pixels);
    EXPECT_EQ(control->font().bold(), designed.bold);
    EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
    const QColor text =
        designed.red ? design::kRed : QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(control->palette().color(control->foregroundRole()), text);
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(qt_widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString(designed.caption).remove(u'&'));
  }
}

// In a right-to-left language, with Qt's own translation loaded as on such a desktop, the form
// keeps its designed places and reads left to right as a whole; Qt's error box follows the
// language.
// Where the user turns the application around (Qt's -reverse, which sets the application's
// direction before the window is made), every control stands mirrored in the client area, as
// Qt's layouts stand theirs, and reads right to left.
TEST_F(MainWindow, StandsMirroredWhereTheUserTurnsItAround) {
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  Reopen(kToday);
  const QWidget* client = qobject_cast<QScrollArea*>(Window())->widget();
  for (const design::Control& designed : design::kControls) {
    const QWidget* control = Control<QWidget>(designed.name);
    ASSERT_NE(control, nullptr) << designed.name;
    const QPoint mirrored(client->width() - designed.bounds.left() - control->width(),
                          designed.bounds.top());
    EXPECT_EQ(control->mapTo(client, QPoint(0, 0)), mirrored) << designed.name;
    EXPECT_TRUE(control->isRightToLeft()) << designed.name;
  }
  form_.reset();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(MainWindow, KeepsItsDesignedPlacesInRightToLeftLanguages) {
  const ScopedDefaultLocale restored;
  for (const QLocale& language :
       {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Hebrew, QLocale::Israel)}) {
    SCOPED_TRACE(language.name().toStdString());
    QTranslator qt_texts;
    ASSERT_TRUE(qt_texts.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QLocale::setDefault(language);
    QCoreApplication::installTranslator(&qt_texts);
    Reopen(kToday);
    ClickYear("2027");
    ASSERT_FALSE(PressCalculate().has_value());
    for (const design::Control& designed : design::kControls) {
      const QWidget* control = Control<QWidget>(designed.name);
      ASSERT_NE(control, nullptr) << designed.name;
      const QPoint place = control->mapTo(Window(), QPoint(0, 0));
      EXPECT_LE((place - designed.bounds.topLeft()).manhattanLength(), 1) << designed.name;
      EXPECT_FALSE(control->isRightToLeft()) << designed.name;
    }
    TypeYear("abc");
    const std::optional<ErrorBox> box = PressCalculate();
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->right_to_left);
    QCoreApplication::removeTranslator(&qt_texts);
  }
}

TEST_F(MainWindow, YearListRowsAreSixteenPixelsHighWithAScrollBar) {
  QListWidget* list = YearList();
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 16);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// The style's close picture, in the colour of the button's text.
TEST_F(MainWindow, SalirShowsTheStylesClosePictureAndCalcularNone) {
  const QSize size = Exit()->iconSize();
  const QImage style_picture = Exit()
                                   ->style()
                                   ->standardIcon(QStyle::SP_DialogCloseButton)
                                   .pixmap(size)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(Exit()->icon().isNull());
  const QImage shown = Exit()->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), style_picture.size());
  // The style's own, or its shape in the button's text colour (where the style's does not read).
  const QColor text = Exit()->palette().color(Exit()->foregroundRole());
  bool styles_own = true;
  bool in_text_colour = true;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ASSERT_EQ(shown.pixelColor(x, y).alpha(), style_picture.pixelColor(x, y).alpha());
      if (shown.pixelColor(x, y).alpha() == 255) {
        styles_own = styles_own && shown.pixel(x, y) == style_picture.pixel(x, y);
        in_text_colour = in_text_colour && shown.pixelColor(x, y).rgb() == text.rgb();
      }
    }
  }
  EXPECT_TRUE(styles_own || in_text_colour);
  EXPECT_TRUE(Calculate()->icon().isNull());
  EXPECT_FALSE(Exit()->isDefault());
  EXPECT_FALSE(Calculate()->isDefault());
}

TEST_F(MainWindow, CalendarFollowsTheRegionalSettingsAndShowsToday) {
  EXPECT_EQ(Calendar()->firstDayOfWeek(), Qt::Monday);  // Spanish settings
  EXPECT_EQ(TodayLine()->text(), "Hoy: 15/6/25");
  EXPECT_EQ(Calendar()->monthShown(), 6);
  EXPECT_EQ(Calendar()->yearShown(), 2025);
  EXPECT_EQ(Calendar()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

// The controls Tab goes through, from the year list round to it again.
QStringList TabRound() {
  QStringList visited;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  } while (visited.back() != "ListBox1" && visited.size() < 10);
  return visited;
}

// The design's Tab stops that are shown, in their order, from the one after the year list round
// to it.
QStringList DesignedTabRound(const QString& hidden) {
  std::vector<const design::Control*> stops;
  for (const design::Control& control : design::kControls) {
    if (control.tab_stop && control.name != hidden) stops.push_back(&control);
  }
  std::ranges::sort(stops, {}, &design::Control::tab_order);
  QStringList round;
  for (const design::Control* stop : stops)
    round << stop->name;
  std::ranges::rotate(round, round.begin() + round.indexOf("ListBox1") + 1);
  return round;
}

// The focus starts in the year list; Tab never enters the calendar, and reaches CALCULAR only while
// it shows.
TEST_F(MainWindow, TabGoesThroughTheShownControlsInTheirDesignedOrder) {
  ASSERT_EQ(QApplication::focusWidget(), YearList()) << "where the focus starts";
  EXPECT_EQ(TabRound(), DesignedTabRound("BtCal")) << "at start";
  ClickYear("2024");
  YearList()->setFocus();
  EXPECT_EQ(TabRound(), DesignedTabRound({})) << "once a year is chosen";
}

// A click on the window where CALCULAR stands, as a user makes it: Qt gives it to whatever the
// window shows there. Before a year is chosen, nothing; once one is, CALCULAR.
TEST_F(MainWindow, HiddenCalcularCannotBeClicked) {
  const QPoint calcular = Calculate()->mapTo(Window(), Calculate()->rect().center());
  const auto click = [&] {
    return RunAndCloseErrorBox([&] {
      QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, calcular);
    });
  };
  EXPECT_FALSE(click().has_value()) << "an error box answered the click";
  EXPECT_TRUE(DayBox()->text().isEmpty());
  EXPECT_EQ(EasterDay, 0);

  ClickYear("2024");
  EXPECT_FALSE(click().has_value());
  EXPECT_EQ(EasterDay, 31) << "the click did not reach CALCULAR's place";
}

// Every way a desktop offers to end a program ends this one: Salir by its mnemonic, a click or
// Return, the desktops' Quit shortcut (Ctrl+Q), and the window manager's close (its close box,
// Alt+F4, the window menu), which reaches the window as a close event.
TEST_F(MainWindow, ClosesByEveryWayADesktopOffers) {
  const struct {
    const char* way;
    std::function<void()> close;
  } ways[] = {
      {"Alt+S", [this] { QTest::keyClick(Window(), Qt::Key_S, Qt::AltModifier); }},
      {"a click on Salir", [this] { ClickCentre(Exit()); }},
      {"Return on Salir",
       [this] {
         Exit()->setFocus();
         QTest::keyClick(Exit(), Qt::Key_Return);
       }},
      {"Ctrl+Q in the year list",
       [this] { QTest::keyClick(YearList(), Qt::Key_Q, Qt::ControlModifier); }},
      {"Ctrl+Q in the year box",
       [this] { QTest::keyClick(YearBox(), Qt::Key_Q, Qt::ControlModifier); }},
      {"the window manager's close", [this] { Window()->close(); }},
  };
  for (const auto& [way, close] : ways) {
    Reopen(kToday);
    close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); })) << way;
  }
}

TEST_F(MainWindow, EnterInTheYearBoxDoesNotPressCalcularAndEscDoesNotClose) {
  ClickYear("2024");
  QTest::keyClick(YearBox(), Qt::Key_Return);
  QTest::keyClick(YearBox(), Qt::Key_Enter);
  QTest::keyClick(YearBox(), Qt::Key_Escape);
  QTest::qWait(150);  // longer than a button's animated click
  EXPECT_TRUE(DayBox()->text().isEmpty());
  EXPECT_TRUE(Window()->isVisible());
}

TEST_F(MainWindow, SpaceReturnOrEnterOnTheYearSelectedAtStartChoosesIt) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    Reopen(kToday);
    ASSERT_EQ(QApplication::focusWidget(), YearList());
    QTest::keyClick(YearList(), key);
    EXPECT_EQ(YearBox()->text(), "2025") << QTest::toString(key);
    EXPECT_TRUE(Calculate()->isVisible()) << QTest::toString(key);
  }
}

TEST_F(MainWindow, ReturnOrEnterPressesTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    ClickYear("2024");
    DayBox()->clear();
    Calculate()->setFocus();
    QTest::keyClick(Calculate(), key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !DayBox()->text().isEmpty(); }))
        << QTest::toString(key);
    EXPECT_EQ(DayBox()->text(), QString::fromUtf8("   Día  31"));
  }
}

// The window is set up once, when it first shows: activated again, whichever way, it keeps the
// rows and what the user chose.
TEST_F(MainWindow, IsSetUpOnceHoweverOftenItIsActivated) {
  const struct {
    const char* way;
    std::function<void()> away;  // something else becomes the active window
  } ways[] = {
      {"another window, then this one",
       [] {
         QWidget other;
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       }},
      {"an error box closed",
       [this] {
         TypeYear("abc");
         ASSERT_TRUE(PressCalculate().has_value());
       }},
  };
  ClickYear("2024");
  for (const auto& [way, away] : ways) {
    away();
    ASSERT_TRUE(ReactivateLikeADesktop(Window())) << way;
    EXPECT_EQ(YearList()->count(), kListedYears) << way;
    EXPECT_EQ(YearList()->currentItem()->text(), "2024") << way;
    EXPECT_TRUE(Calculate()->isVisible()) << way;
  }
}

// What the window shows in the first frame it draws.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(const QWidget* window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool Drawn() const { return drawn_; }
  int listed = -1;
  bool calculate_shown = true;
  QDate calendar;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!drawn_ && event->type() == QEvent::Paint && widget != nullptr &&
        widget->window() == window_) {
      drawn_ = true;
      // Qt calls this: no exception may cross it, and what is missing stays as it was.
      if (auto* list = window_->findChild<QListWidget*>(QStringLiteral("ListBox1")))
        listed = list->count();
      if (auto* button = window_->findChild<QPushButton*>(QStringLiteral("BtCal")))
        calculate_shown = button->isVisible();
      if (auto* shown = window_->findChild<QCalendarWidget*>()) calendar = shown->selectedDate();
    }
    return false;
  }

 private:
  const QWidget* window_;
  bool drawn_ = false;
};

// Some desktops never activate a window started from a terminal (no window manager, focus-stealing
// prevention): the window is set up before its first frame all the same, and once. (Qt's offscreen
// platform activates every window; the real-window test starts one with no window manager.)
TEST_F(MainWindow, TheFirstFrameIsSetUpBeforeAnyActivation) {
  form_ = std::make_unique<TForm1>();
  const FirstFrame first(Window());
  form_->Show();
  EXPECT_EQ(YearList()->count(), kListedYears) << "set up before Qt's event loop comes round";
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.Drawn(); }));
  EXPECT_EQ(first.listed, kListedYears);
  EXPECT_FALSE(first.calculate_shown);
  EXPECT_EQ(first.calendar, QDate(2025, 6, 15));
  ASSERT_TRUE(WaitUntilActiveAndReady(Window()));
  EXPECT_EQ(YearList()->count(), kListedYears) << "filled once";
}

TEST_F(MainWindow, ScrollsWhenMadeSmallerThanItsControls) {
  auto* area = qobject_cast<QScrollArea*>(Window());
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  Window()->resize(300, 200);
  EXPECT_TRUE(QTest::qWaitFor([&] { return area->horizontalScrollBar()->isVisible(); }));
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  Window()->resize(800, 600);  // larger: the controls stay at the top left
  EXPECT_TRUE(QTest::qWaitFor([&] { return !area->horizontalScrollBar()->isVisible(); }));
  EXPECT_EQ(YearList()->mapTo(Window(), QPoint(0, 0)), QPoint(32, 16));
}

}  // namespace
