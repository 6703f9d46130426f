// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "ui/Unit1_form.hpp"

using namespace platform;

namespace {

// Positions and sizes are pixels at 96 dots per inch; the platform scales them on denser screens.
constexpr TFont kWindowFont{.Height = 11};
constexpr TFont kHeadingFont{.Height = 13, .Style = fsBold, .Color = clRed};
constexpr TFont kHintFont{.Height = 11, .Style = fsBold};
constexpr TFont kCalendarFont{.Height = 13};
constexpr TFont kBoxFont{.Height = 13, .Style = fsBold};
// Equal to kHintFont in value but kept apart, so the button and the hint can change separately.
constexpr TFont kSmallButtonFont{.Height = 11, .Style = fsBold};

// Each row ties a control's member in TForm1 to its properties and, where it has one, its click
// handler. Bounds are left, top, width and height: the calendar runs from 304 to 304 + 218 = 522,
// inside the window's 552. Controls without a caption carry an AccessibleName instead. TabOrder
// runs from 0 to 6 without gaps, labels left out. Designated initializers must keep the order in
// which the fields are declared.
constexpr ControlDefinition<TForm1> kControls[] = {
    {&TForm1::Label1,
     {.Name = "Label1",
      .Bounds = {128, 136, 145, 16},
      .Font = kHeadingFont,
      .Caption = "Domingo de Pascua:"}},
    {&TForm1::Label2,
     {.Name = "Label2",
      .Bounds = {24, 296, 91, 13},
      .Font = kHintFont,
      .Caption = "Click en el AÑO"}},
    {&TForm1::MonthCalendar1,
     {.Name = "MonthCalendar1",
      .Bounds = {304, 24, 218, 185},
      .Font = kCalendarFont,
      .TabOrder = 0,
      .TabStop = false,
      .AccessibleName = "Calendario"}},
    {&TForm1::ListBox1,
     {.Name = "ListBox1",
      .Bounds = {32, 16, 81, 265},
      .Font = kBoxFont,
      .TabOrder = 1,
      .AccessibleName = "Años",
      .ItemHeight = 16},
     &TForm1::ListBox1Click},
    {&TForm1::EdAnn,
     {.Name = "EdAnn",
      .Bounds = {160, 24, 73, 24},
      .Font = kBoxFont,
      .TabOrder = 2,
      .AccessibleName = "Año"}},
    {&TForm1::BtCal,
     {.Name = "BtCal",
      .Bounds = {160, 80, 81, 25},
      .Font = kSmallButtonFont,
      .TabOrder = 3,
      .Caption = "CALCULAR"},
     &TForm1::BtCalClick},
    {&TForm1::EdMes,
     {.Name = "EdMes",
      .Bounds = {152, 224, 97, 24},
      .Font = kBoxFont,
      .TabOrder = 4,
      .AccessibleName = "Mes"}},
    {&TForm1::EdDia,
     {.Name = "EdDia",
      .Bounds = {152, 176, 97, 24},
      .Font = kBoxFont,
      .TabOrder = 5,
      .AccessibleName = "Día"}},
    {&TForm1::BtSalir,
     {.Name = "BtSalir",
      .Bounds = {376, 240, 83, 25},
      .Font = kBoxFont,
      .TabOrder = 6,
      .Caption = "&Salir",
      .Kind = bkClose}},
};

// Ties the window's own properties and its activation handler to the table above, which must
// therefore be defined first.
constexpr FormDefinition<TForm1> kForm1{
    .Properties = {.Name = "Form1",
                   .Bounds = {233, 117, 552, 348},
                   .Caption = " Cálculo de la Fecha de Vorlina de un Año",
                   .Color = clBtnFace,
                   .Font = kWindowFont},
    .OnActivate = &TForm1::FormActivate,
    .Controls = kControls,
};

}  // namespace

// kForm1 is local to this file, so other code reaches it through here. It is a constant with
// static storage: the reference stays valid for the whole run.
const FormDefinition<TForm1>& Form1Definition() {
  return kForm1;
}
