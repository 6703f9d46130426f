// The window as the form definition lays it out: placement, controls, fonts, colours, focus and
// keyboard.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "main_window.hpp"
#include "ui/Unit1_form.hpp"

namespace {

TEST_F(MainWindow, IsPlacedAndSizedAsDesigned) {
  // Offscreen there is no frame, so the outer size is the client size.
  EXPECT_EQ(Window()->frameGeometry(), QRect(233, 117, 552, 348));
  const std::string_view caption = Form1Definition().Properties.Caption;
  EXPECT_EQ(Window()->windowTitle(), QString::fromUtf8(caption.data(), caption.size()));
  EXPECT_EQ(Window()->objectName(), "Form1");
  EXPECT_EQ(Window()->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(Window()->font().pixelSize(), 11);
  EXPECT_FALSE(Window()->font().bold());
}

struct ControlLayout {
  const char* name;
  const char* qt_class;
  QRect geometry;  // for labels only the position counts: they size themselves
  int font_pixels;
  bool bold;
  bool red;
  const char* caption;
  const char* accessible_name;
};

void PrintTo(const ControlLayout& row, std::ostream* out) {
  *out << row.name;
}

class ControlOfMainWindow : public MainWindow, public testing::WithParamInterface<ControlLayout> {};

TEST_P(ControlOfMainWindow, SitsWhereDesignedWithItsFontAndNames) {
  const ControlLayout& expected = GetParam();
  QWidget* control = Control<QWidget>(expected.name);
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->inherits(expected.qt_class));
  if (control->inherits("QLabel")) {
    EXPECT_EQ(control->pos(), expected.geometry.topLeft());
    EXPECT_EQ(static_cast<QLabel*>(control)->text(), QString::fromUtf8(expected.caption));
    EXPECT_EQ(control->size(), control->sizeHint()) << "a label fits its caption";
  } else {
    EXPECT_EQ(control->geometry(), expected.geometry);
  }
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    EXPECT_EQ(button->text(), QString::fromUtf8(expected.caption));
  }
  EXPECT_EQ(control->font().pixelSize(), expected.font_pixels);
  EXPECT_EQ(control->font().bold(), expected.bold);
  EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
  const QColor text_colour = control->palette().color(QPalette::WindowText);
  EXPECT_EQ(text_colour,
            expected.red ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
  EXPECT_EQ(control->accessibleName(), QString::fromUtf8(expected.accessible_name));
}

INSTANTIATE_TEST_SUITE_P(
    Designed, ControlOfMainWindow,
    testing::Values(
        ControlLayout{"Label1",
                      "QLabel",
                      {128, 136, 145, 16},
                      13,
                      true,
                      true,
                      "Domingo de Pascua:",
                      "Domingo de Pascua:"},
        ControlLayout{"Label2",
                      "QLabel",
                      {24, 296, 91, 13},
                      11,
                      true,
                      false,
                      "Click en el AÑO",
                      "Click en el AÑO"},
        ControlLayout{
            "MonthCalendar1", "QWidget", {304, 24, 218, 185}, 13, false, false, "", "Calendario"},
        ControlLayout{"ListBox1", "QListWidget", {32, 16, 81, 265}, 13, true, false, "", "Años"},
        ControlLayout{"EdAnn", "QLineEdit", {160, 24, 73, 24}, 13, true, false, "", "Año"},
        ControlLayout{
            "BtCal", "QPushButton", {160, 80, 81, 25}, 11, true, false, "CALCULAR", "CALCULAR"},
        ControlLayout{"EdMes", "QLineEdit", {152, 224, 97, 24}, 13, true, false, "", "Mes"},
        ControlLayout{"EdDia", "QLineEdit", {152, 176, 97, 24}, 13, true, false, "", "Día"},
        ControlLayout{
            "BtSalir", "QPushButton", {376, 240, 83, 25}, 13, true, false, "&Salir", "Salir"}),
    [](const testing::TestParamInfo<ControlLayout>& info) { return std::string{info.param.name}; });

TEST_F(MainWindow, BoxesStartEmptyAndEditable) {
  for (QLineEdit* box : {YearBox(), DayBox(), MonthBox()}) {
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(box->isReadOnly());
  }
}

TEST_F(MainWindow, YearListRowsAreSixteenPixelsHighWithAScrollBar) {
  QListWidget* list = YearList();
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 16);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(MainWindow, SalirShowsTheDesktopsClosePictureAndCalcularNone) {
  const QIcon close = Exit()->style()->standardIcon(QStyle::SP_DialogCloseButton);
  ASSERT_FALSE(Exit()->icon().isNull());
  EXPECT_EQ(Exit()->icon().pixmap(16).toImage(), close.pixmap(16).toImage());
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

// The Tab order, from wherever the focus is, as the names of the controls it visits.
QStringList TabThrough(QWidget* window, int presses) {
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  (void)window;
  return visited;
}

TEST_F(MainWindow, FocusStartsInTheYearListAndTabSkipsTheCalendarAndHiddenCalcular) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ListBox1");
  EXPECT_EQ(TabThrough(Window(), 5),
            QStringList({"EdAnn", "EdMes", "EdDia", "BtSalir", "ListBox1"}));
}

TEST_F(MainWindow, TabReachesCalcularOnceItIsVisible) {
  ClickYear("2024");
  EXPECT_EQ(TabThrough(Window(), 6),
            QStringList({"EdAnn", "BtCal", "EdMes", "EdDia", "BtSalir", "ListBox1"}));
}

TEST_F(MainWindow, HiddenCalcularCannotBeClicked) {
  ASSERT_FALSE(Calculate()->isVisible());
  QWidget* client = Calculate()->parentWidget();
  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, Calculate()->geometry().center());
  EXPECT_TRUE(DayBox()->text().isEmpty());
  EXPECT_EQ(EasterDay, 0);
}

TEST_F(MainWindow, AltSClosesTheWindow) {
  QTest::keyClick(Window(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }));
}

TEST_F(MainWindow, ClickingSalirClosesTheWindow) {
  ClickCentre(Exit());
  EXPECT_FALSE(Window()->isVisible());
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
  Exit()->setFocus();
  QTest::keyClick(Exit(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window()->isVisible(); }));
}

TEST_F(MainWindow, ActivationFillsTheListOnlyOnce) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_TRUE(ReactivateLikeADesktop(Window()));
  ASSERT_TRUE(Window()->isActiveWindow());
  EXPECT_EQ(YearList()->count(), kListedYears);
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
