// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "ui/Unit1.hpp"

#include "easter/easter.hpp"
#include "platform/conversions.hpp"
#include "platform/dates.hpp"
#include "ui/Unit1_form.hpp"

using namespace platform;

TForm1* Form1 = nullptr;
std::int32_t EasterMonth = 0;
std::int32_t EasterDay = 0;

namespace {

// The calendar reads the result back as easter::CalendarDateText writes it, whatever the user's
// regional settings.
constexpr TFormatSettings kResultDateFormat{easter::kCalendarDateFormat,
                                            easter::kCalendarDateSeparator};

}  // namespace

TForm1::TForm1() {
  LoadForm(*this, Form1Definition());
}

void TForm1::FormActivate(TObject* /*sender*/) {
  InitForm();
}

void TForm1::InitForm() {
  for (int year = kFirstListedYear; year <= kLastListedYear; ++year) {
    ListBox1->Items().Add(IntToStr(year));
  }
  // Hidden until a click in the list puts a year into the year box.
  BtCal->SetVisible(false);
  MonthCalendar1->SetDate(Date());
  // The loop adds the years in order without gaps, so a year's row is its distance from the first:
  // 2026 gives 2026 - 1980 = 46.
  ListBox1->SetItemIndex(CurrentYear() - kFirstListedYear);
}

void TForm1::ListBox1Click(TObject* /*sender*/) {
  EdAnn->SetText(ListBox1->Items()[ListBox1->ItemIndex()]);
  BtCal->SetVisible(true);
}

// Takes the year from the box, not from the list's selection, so a typed year counts too. Both
// globals must be set before ShowResult, which reads them: 2024 gives month 3 and day 31.
void TForm1::BtCalClick(TObject* /*sender*/) {
  const std::int32_t year = StrToInt(EdAnn->Text());
  const easter::EasterDate easter_sunday = easter::EasterSunday(year);
  EasterMonth = easter_sunday.month;
  EasterDay = easter_sunday.day;
  ShowResult();
}

void TForm1::ShowResult() {
  EdDia->SetText(easter::DayText(EasterDay));
  EdMes->SetText(easter::MonthText(EasterMonth));
  // The globals hold no year, so it is read from the box again.
  const String date_text = easter::CalendarDateText(EasterDay, EasterMonth, EdAnn->Text());
  MonthCalendar1->SetDate(StrToDate(date_text, kResultDateFormat));
}
