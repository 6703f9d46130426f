// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The main window as it was designed, written down here rather than read from the form
// definition, so that a control moved there by mistake fails the tests that hold the shown window
// to it. Pixels at 96 dots per inch; positions of controls in the client area.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace design {

using namespace Qt::StringLiterals;

// Where the window's frame stands, and the client area inside it: the outer size, 552 × 348, was
// designed around a frame of 1 px sides, a 20 px title bar and a 5 px bottom edge (openbox's).
inline constexpr QPoint kWindowPlace{233, 117};
inline constexpr QSize kClientArea{550, 323};
inline const QString kCaption = QStringLiteral(" Cálculo de la Fecha de Vorlina de un Año");
inline constexpr int kWindowFontPixels = 11;
inline const QColor kRed(0xFF, 0x00, 0x00);

struct Control {
  const char* name;
  QRect bounds;     // a label takes the size of its caption
  QString caption;  // what it shows, or the name a screen reader gives it
  int font_pixels;
  bool bold;
  bool red;       // in the designed red; else in the theme's window text
  int tab_order;  // -1: none
  bool tab_stop;
};

// One control a row, as the design lists them.
// clang-format off
inline const Control kControls[] = {
    {"Label1",         {128, 136, 145, 16}, u"Domingo de Pascua:"_s, 13, true,  true,  -1, false},
    {"Label2",         {24, 296, 91, 13},   u"Click en el AÑO"_s,   11, true,  false, -1, false},
    {"MonthCalendar1", {304, 24, 218, 185}, u"Calendario"_s,        13, false, false,  0, false},
    {"ListBox1",       {32, 16, 81, 265},   u"Años"_s,              13, true,  false,  1, true},
    {"EdAnn",          {160, 24, 73, 24},   u"Año"_s,               13, true,  false,  2, true},
    {"BtCal",          {160, 80, 81, 25},   u"CALCULAR"_s,          11, true,  false,  3, true},
    {"EdMes",          {152, 224, 97, 24},  u"Mes"_s,               13, true,  false,  4, true},
    {"EdDia",          {152, 176, 97, 24},  u"Día"_s,               13, true,  false,  5, true},
    {"BtSalir",        {376, 240, 83, 25},  u"&Salir"_s,            13, true,  false,  6, true},
};
// clang-format on

}  // namespace design
