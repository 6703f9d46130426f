// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Unit1: the program's one window. TForm1 holds the controls its form definition creates and the
// handlers of their events: the first activation fills the year list, a selection in the list puts
// the year into the year box, and CALCULAR shows that year's Easter Sunday in the day box, the
// month box and the calendar. The last result is kept in EasterMonth and EasterDay.
#pragma once

#include <cstdint>

#include "platform/controls.hpp"
#include "platform/forms.hpp"

class TForm1 : public platform::TForm {
 public:
  TForm1();

  // The controls, created from the form definition.
  platform::TMonthCalendar* MonthCalendar1 = nullptr;
  platform::TListBox* ListBox1 = nullptr;
  platform::TEdit* EdAnn = nullptr;
  platform::TBitBtn* BtCal = nullptr;
  platform::TEdit* EdMes = nullptr;
  platform::TEdit* EdDia = nullptr;
  platform::TLabel* Label1 = nullptr;
  platform::TBitBtn* BtSalir = nullptr;
  platform::TLabel* Label2 = nullptr;

  // The handlers the form definition names.
  void FormActivate(platform::TObject* sender);
  void ListBox1Click(platform::TObject* sender);
  void BtCalClick(platform::TObject* sender);

 private:
  void InitForm();
  void ShowResult();
};

// The years the list offers, in ascending order.
inline constexpr int kFirstListedYear = 1980;
inline constexpr int kLastListedYear = 2050;

// The one main window, created at start-up.
extern TForm1* Form1;

// Easter Sunday of the last year computed: the month (3 or 4) and the day; zero until then.
extern std::int32_t EasterMonth;
extern std::int32_t EasterDay;
