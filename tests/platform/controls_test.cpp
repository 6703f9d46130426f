// The controls' own behaviour, on a small form built from a definition of its own.
#include <gmock/gmock.h>

#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <limits>

#include "platform/form_definition.hpp"
#include "platform/month_calendar_widget.hpp"
#include "throws.hpp"
#include "window_driver.hpp"

namespace platform {
namespace {

using namespace std::chrono;

class SampleForm : public TForm {
 public:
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
  void SetUp() override {
    for (int i = 0; i < 20; ++i)
      form.List->Items().Add(std::to_string(1990 + i));
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
  }
  QListWidget* ListWidget() const { return qobject_cast<QListWidget*>(form.List->Handle()); }
  MonthCalendarWidget* CalendarWidget() const {
    return dynamic_cast<MonthCalendarWidget*>(form.Calendar->Handle());
  }
  void ClickRow(int row) {
    QListWidget* list = ListWidget();
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
  }
  SampleForm form;
};

TEST_F(Controls, AppendingAndSelectingRowsRaisesNoEvent) {
  EXPECT_EQ(form.List->ItemHeight(), 16);
  EXPECT_EQ(ListWidget()->visualItemRect(ListWidget()->item(0)).height(), 16);
  EXPECT_EQ(form.List->Items().Count(), 20);
  EXPECT_EQ(form.List->Items()[19], "2009");
  form.List->SetItemIndex(18);
  EXPECT_EQ(form.List->ItemIndex(), 18);
  EXPECT_EQ(form.list_clicks, 0);
}

TEST_F(Controls, ReadingARowOutsideTheRowsIsAnErrorNotACrash) {
  for (const int index : {20, -1, 1000, std::numeric_limits<int>::min()}) {
    EXPECT_THAT([&] { form.List->Items()[index]; },
                ThrowsWithMessage<EStringListError>("List index out of bounds (" +
                                                    std::to_string(index) + ")"));
  }
  EXPECT_EQ(form.List->Items()[0], "1990");
}

TEST_F(Controls, EachControlCarriesTheNameItsDefinitionGives) {
  EXPECT_EQ(form.List->Name(), "List");
  EXPECT_EQ(form.Calendar->Name(), "Calendar");
  EXPECT_EQ(form.Edit->Name(), "Edit");
  EXPECT_EQ(form.Edit->Handle()->objectName(), QStringLiteral("Edit"));
}

TEST_F(Controls, SelectingARowScrollsItIntoView) {
  form.List->SetItemIndex(19);
  QListWidget* list = ListWidget();
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(19))));
}

TEST_F(Controls, AnIndexOutsideTheRowsSelectsNothing) {
  form.List->SetItemIndex(3);
  for (const int index : {20, -1, 1000, -7}) {
    form.List->SetItemIndex(index);
    EXPECT_EQ(form.List->ItemIndex(), -1) << index;
  }
  EXPECT_EQ(form.list_clicks, 0);
}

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
  EXPECT_EQ(QApplication::focusWidget(), form.List->Handle());
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_TRUE(ReactivateLikeADesktop(form.Handle()));
  EXPECT_EQ(form.activations, 1);
}

TEST_F(Controls, CalendarTakesDatesFromTheFirstGregorianDayTo9999) {
  for (const year_month_day date : {1582y / October / 15, 2024y / March / 31,
                                    year{9999} / December / 31, 2024y / February / 29}) {
    form.Calendar->SetDate(date);
    EXPECT_EQ(form.Calendar->Date(), date);
    const QDate shown(int(date.year()), unsigned(date.month()), unsigned(date.day()));
    EXPECT_EQ(CalendarWidget()->SelectedDate(), shown);
    EXPECT_EQ(CalendarWidget()->ShownMonth(), QDate(shown.year(), shown.month(), 1));
  }
}

TEST_F(Controls, CalendarRefusesOtherDatesAndKeepsItsOwn) {
  form.Calendar->SetDate(2024y / March / 31);
  for (const year_month_day date :
       {1582y / October / 14, year{24} / April / 14, year{10000} / January / 1,
        2023y / February / 29, year{-1} / April / 18}) {
    EXPECT_THAT([&] { form.Calendar->SetDate(date); },
                ThrowsWithMessage<EDateTimeError>("Failed to set calendar date or time"))
        << int(date.year());
    EXPECT_EQ(form.Calendar->Date(), 2024y / March / 31);
  }
}

TEST_F(Controls, CalendarArrowsTurnTheMonthAndKeepTheSelection) {
  form.Calendar->SetDate(2024y / March / 31);
  MonthCalendarWidget* calendar = CalendarWidget();
  const auto arrows = calendar->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);  // previous, next
  QTest::mouseClick(arrows[1], Qt::LeftButton);
  EXPECT_EQ(calendar->ShownMonth(), QDate(2024, 4, 1));
  EXPECT_EQ(form.Calendar->Date(), 2024y / March / 31);
  QTest::mouseClick(arrows[0], Qt::LeftButton);
  QTest::mouseClick(arrows[0], Qt::LeftButton);
  EXPECT_EQ(calendar->ShownMonth(), QDate(2024, 2, 1));
}

TEST_F(Controls, ClickingACalendarDaySelectsItAndArrowKeysMoveTheSelection) {
  form.Calendar->SetDate(2024y / March / 31);
  MonthCalendarWidget* calendar = CalendarWidget();
  const QRectF fifteenth = calendar->DayRect(QDate(2024, 3, 15));
  ASSERT_FALSE(fifteenth.isEmpty());
  QTest::mouseClick(calendar, Qt::LeftButton, Qt::NoModifier, fifteenth.center().toPoint());
  EXPECT_EQ(form.Calendar->Date(), 2024y / March / 15);
  const QRectF first_of_april = calendar->DayRect(QDate(2024, 4, 1));  // greyed, last row
  ASSERT_FALSE(first_of_april.isEmpty());
  QTest::mouseClick(calendar, Qt::LeftButton, Qt::NoModifier, first_of_april.center().toPoint());
  EXPECT_EQ(form.Calendar->Date(), 2024y / April / 1);
  EXPECT_EQ(calendar->ShownMonth(), QDate(2024, 4, 1));  // a day of the next month turns to it
  calendar->SelectDate(QDate(2024, 3, 15));
  QTest::keyClick(calendar, Qt::Key_Right);
  EXPECT_EQ(form.Calendar->Date(), 2024y / March / 16);
  QTest::keyClick(calendar, Qt::Key_Down);
  EXPECT_EQ(form.Calendar->Date(), 2024y / March / 23);
  QTest::keyClick(calendar, Qt::Key_PageDown);
  EXPECT_EQ(form.Calendar->Date(), 2024y / April / 23);
  EXPECT_EQ(calendar->ShownMonth(), QDate(2024, 4, 1));
}

TEST_F(Controls, CalendarCannotBeTurnedBeforeItsFirstMonth) {
  form.Calendar->SetDate(1582y / October / 20);
  const auto arrows = CalendarWidget()->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  EXPECT_FALSE(arrows[0]->isEnabled());
  QTest::keyClick(CalendarWidget(), Qt::Key_PageUp);
  EXPECT_EQ(form.Calendar->Date(), 1582y / October / 15);
}

TEST_F(Controls, NothingInsideTheCalendarIsATabStop) {
  EXPECT_FALSE(form.Calendar->Handle()->focusPolicy() & Qt::TabFocus);
  for (QWidget* child : form.Calendar->Handle()->findChildren<QWidget*>()) {
    EXPECT_FALSE(child->focusPolicy() & Qt::TabFocus) << child->metaObject()->className();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.Edit->Handle());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.List->Handle());
}

}  // namespace
}  // namespace platform
