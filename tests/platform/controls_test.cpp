// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The controls' own behaviour, on a small form built from a definition of its own.
#include <gmock/gmock.h>

#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <limits>

#include "children.hpp"
#include "platform/form_definition.hpp"
#include "platform/qt/widgets.hpp"
#include "throws.hpp"
#include "window_driver.hpp"

namespace platform {
namespace {

using namespace std::chrono;

// The handlers only count their calls, so a test can tell both that an event was raised and how
// often.
class SampleForm : public TForm {
 public:
  // The control pointers are null until LoadForm() has run; the definition names them as pointers
  // to members, so one static table serves each new form.
  SampleForm() { LoadForm(*this, Definition()); }

  TListBox* List = nullptr;
  TMonthCalendar* Calendar = nullptr;
  TEdit* Edit = nullptr;
  int list_clicks = 0;
  int activations = 0;

  void ListClick(TObject* /*sender*/) { ++list_clicks; }
  void Activate(TObject* /*sender*/) { ++activations; }

 private:
  static const FormDefinition<SampleForm>& Definition() {
    // The calendar has the lowest TabOrder but is no Tab stop, so the list, next in order, is
    // where focus should start.
    static const ControlDefinition<SampleForm> controls[] = {
        {&SampleForm::Calendar,
         {.Name = "Calendar", .Bounds = {200, 10, 218, 185}, .TabOrder = 0, .TabStop = false}},
        {&SampleForm::List,
         {.Name = "List", .Bounds = {10, 10, 80, 100}, .TabOrder = 1, .ItemHeight = 16},
         &SampleForm::ListClick},
        {&SampleForm::Edit, {.Name = "Edit", .Bounds = {100, 10, 80, 24}, .TabOrder = 2}},
    };
    static const FormDefinition<SampleForm> form{
        .Properties = {.Name = "Sample", .Bounds = {0, 0, 450, 250}, .Caption = "Sample"},
        .OnActivate = &SampleForm::Activate,
        .Controls = controls};
    return form;
  }
};

class Controls : public testing::Test {
 protected:
  // The rows go in before the form is shown, so row i holds the year 1990 + i, from "1990" at 0 to
  // "2009" at 19. A failed ASSERT here keeps the test body from running on a window that never
  // became active.
  void SetUp() override {
    for (int i = 0; i < 20; ++i)
      form.List->Items().Add(std::to_string(1990 + i));
    form.Show();
    ASSERT_TRUE(WaitUntilActiveAndReady(WindowOf(form)));
  }
  QListWidget* ListWidget() const { return WidgetOf<QListWidget>(*form.List); }
  QCalendarWidget* QtCalendar() const { return ChildOf<QCalendarWidget>(WidgetOf(*form.Calendar)); }
  // A missing arrow is recorded as a failure but null is still returned, so a caller must not use
  // the result unchecked.
  QToolButton* Arrow(const char* object_name) const {
    auto* arrow = ChildOf<QToolButton>(QtCalendar(), object_name);
    EXPECT_NE(arrow, nullptr) << object_name;
    return arrow;
  }
  void ClickRow(int row) {
    QListWidget* list = ListWidget();
    // Scrolled first because the click is sent to the viewport, in whose coordinates
    // visualItemRect() answers; a row out of view would have its centre outside it.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
  }
  // GoogleTest makes a new fixture for each test, so rows, selection and counters start afresh.
  SampleForm form;
};

TEST_F(Controls, AppendingAndSelectingRowsRaisesNoEvent) {
  EXPECT_EQ(ListWidget()->visualItemRect(ListWidget()->item(0)).height(), 16);
  EXPECT_EQ(ListWidget()->count(), 20);
  EXPECT_EQ(form.List->Items()[19], "2009");
  form.List->SetItemIndex(18);
  EXPECT_EQ(form.List->ItemIndex(), 18);
  EXPECT_EQ(form.list_clicks, 0);
}

TEST_F(Controls, ReadingARowOutsideTheRowsIsAnErrorNotACrash) {
  // With 20 rows, 20 is the first index past the end. The smallest int also checks that the
  // message prints the index unchanged.
  for (const int index : {20, -1, 1000, std::numeric_limits<int>::min()}) {
    EXPECT_THAT([&] { form.List->Items()[index]; },
                ThrowsWithMessage<EStringListError>("List index out of bounds (" +
                                                    std::to_string(index) + ")"));
  }
  EXPECT_EQ(form.List->Items()[0], "1990");
}

TEST_F(Controls, EachControlCarriesTheNameItsDefinitionGives) {
  EXPECT_EQ(WidgetOf(*form.List)->objectName(), QStringLiteral("List"));
  EXPECT_EQ(WidgetOf(*form.Calendar)->objectName(), QStringLiteral("Calendar"));
  EXPECT_EQ(WidgetOf(*form.Edit)->objectName(), QStringLiteral("Edit"));
}

TEST_F(Controls, SelectingARowScrollsItIntoView) {
  // Twenty rows of 16 pixels need 320, while the list is 100 high, so the last row starts out of
  // view.
  form.List->SetItemIndex(19);
  QListWidget* list = ListWidget();
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(19))));
}

TEST_F(Controls, AnIndexOutsideTheRowsSelectsNothing) {
  // A valid row is selected first, so that the first bad index has a selection to clear. Clearing
  // it must not count as a click either.
  form.List->SetItemIndex(3);
  for (const int index : {20, -1, 1000, -7}) {
    form.List->SetItemIndex(index);
    EXPECT_EQ(form.List->ItemIndex(), -1) << index;
  }
  EXPECT_EQ(form.list_clicks, 0);
}

// Counts what the user does, not changes of selection: clicking row 2 again raises a second event
// though the index stays, and the Down key raises a third as it moves to row 3.
TEST_F(Controls, TheUserSelectingARowRaisesOneClickEach) {
  ClickRow(2);
  EXPECT_EQ(form.list_clicks, 1);
  EXPECT_EQ(form.List->ItemIndex(), 2);
  ClickRow(2);  // the row already selected
  EXPECT_EQ(form.list_clicks, 2);
  QTest::keyClick(ListWidget(), Qt::Key_Down);
  EXPECT_EQ(form.list_clicks, 3);
  EXPECT_EQ(form.List->ItemIndex(), 3);
}

TEST_F(Controls, ActivationIsRaisedOnceAndFocusGoesToTheFirstTabStop) {
  EXPECT_EQ(form.activations, 1);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*form.List));
  // A second window takes the activation away and the form then gets it back; the count must stay
  // at 1, since only the first activation is reported.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_TRUE(ReactivateLikeADesktop(WindowOf(form)));
  EXPECT_EQ(form.activations, 1);
}

TEST_F(Controls, CalendarTakesDatesFromTheFirstGregorianDayTo9999) {
  // Both ends of the range, a date inside it and a leap day.
  for (const year_month_day date : {1582y / October / 15, 2024y / March / 31,
                                    year{9999} / December / 31, 2024y / February / 29}) {
    form.Calendar->SetDate(date);
    // The chrono month and day convert explicitly to unsigned only, hence the two steps to the int
    // that QDate takes.
    const QDate shown(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    EXPECT_EQ(QtCalendar()->selectedDate(), shown);
    EXPECT_EQ(QtCalendar()->monthShown(), shown.month());
    EXPECT_EQ(QtCalendar()->yearShown(), shown.year());
  }
}

TEST_F(Controls, CalendarRefusesOtherDatesAndKeepsItsOwn) {
  // A known date is set first, so each refusal below can be seen to leave it in place.
  form.Calendar->SetDate(2024y / March / 31);
  for (const year_month_day date :
       {1582y / October / 14, year{24} / April / 14, year{10000} / January / 1,
        2023y / February / 29, year{-1} / April / 18}) {
    EXPECT_THAT([&] { form.Calendar->SetDate(date); },
                ThrowsWithMessage<EDateTimeError>("Failed to set calendar date or time"))
        << int(date.year());
    EXPECT_EQ(QtCalendar()->selectedDate(), QDate(2024, 3, 31));
  }
}

// What the calendar leans on of Qt's calendar that Qt does not publish: the object names of its
// arrows (named for screen readers: MonthCalendar.IsHeardAsItIsSeen hears them) and of its bar
// (its colours mended where they do not read). A Qt that changes them must fail here.
TEST_F(Controls, CalendarFindsQtsOwnParts) {
  EXPECT_NE(Arrow("qt_calendar_prevmonth"), nullptr);
  EXPECT_NE(Arrow("qt_calendar_nextmonth"), nullptr);
  EXPECT_NE(QtCalendar()->findChild<QWidget*>("qt_calendar_navigationbar"), nullptr);
}

TEST_F(Controls, TabNeverEntersTheCalendar) {
  QWidget* calendar = WidgetOf(*form.Calendar);
  EXPECT_FALSE(calendar->focusPolicy() & Qt::TabFocus);
  // Focus starts on the list, so Tab goes to the edit and the next Tab wraps round to the list,
  // passing over the calendar.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*form.Edit));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*form.List));
  // Round the whole Tab chain both ways, as many times as there are widgets.
  const qsizetype widgets = WindowOf(form)->findChildren<QWidget*>().size();
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (qsizetype press = 1; press <= widgets; ++press) {
      QTest::keyClick(QApplication::focusWidget(), key);
      // Looks at the calendar's descendants as well, because Qt's own arrows or table of days
      // could take the focus in its place.
      ASSERT_FALSE(calendar->isAncestorOf(QApplication::focusWidget()))
          << QApplication::focusWidget()->metaObject()->className() << " after " << press;
    }
  }
}

}  // namespace
}  // namespace platform
