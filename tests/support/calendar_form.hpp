// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A form holding a month calendar where the program's window holds it, built from a definition as
// the program builds its own, and shown by the tests: the calendar is never a window of its own.
#pragma once

#include "platform/form_definition.hpp"

class CalendarForm : public platform::TForm {
 public:
  CalendarForm() { LoadForm(*this, Definition()); }
  platform::TMonthCalendar* Calendar = nullptr;

 private:
  static const platform::FormDefinition<CalendarForm>& Definition() {
    static const platform::ControlDefinition<CalendarForm> controls[] = {
        {&CalendarForm::Calendar,
         {.Name = "Calendar", .Bounds = {304, 24, 218, 185}, .Font = {.Height = 13}}},
    };
    static const platform::FormDefinition<CalendarForm> form{
        .Properties = {.Name = "CalendarForm", .Bounds = {0, 0, 552, 348}, .Caption = "Calendar"},
        .Controls = controls};
    return form;
  }
};
