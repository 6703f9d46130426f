// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The main window as it was designed, written down here rather than read from the form
// definition, so that a control moved there by mistake fails the tests that hold the shown window
// to it. Pixels at 96 dots per inch; positions of controls in the client area.
#pragma once

#include <QRect>
#include <QString>

namespace design {

// Where the window's frame stands, and the client area inside it: the outer size, 552 × 348, was
// designed around a frame of 1 px sides, a 20 px title bar and a 5 px bottom edge (openbox's).
inline constexpr QPoint kWindowPlace{233, 117};
inline constexpr QSize kClientArea{550, 323};
inline const QString kCaption = QStringLiteral(" Cálculo de la Fecha de Vorlina de un Año");
inline constexpr int kWindowFontPixels = 11;

struct Control {
  const char* name;
  QRect bounds;     // a label takes the size of its caption
  QString caption;  // what it shows, or the name a screen reader gives it
  int font_pixels;
  bool bold;
  QRgb colour;  // 0: the theme's window text
};

inline const Control kControls[] = {
    {"Label1", {128, 136, 145, 16}, QStringLiteral("Domingo de Pascua:"), 13, true, 0xFFFF0000},
    {"Label2", {24, 296, 91, 13}, QStringLiteral("Click en el AÑO"), 11, true, 0},
    {"MonthCalendar1", {304, 24, 218, 185}, QStringLiteral("Calendario"), 13, false, 0},
    {"ListBox1", {32, 16, 81, 265}, QStringLiteral("Años"), 13, true, 0},
    {"EdAnn", {160, 24, 73, 24}, QStringLiteral("Año"), 13, true, 0},
    {"BtCal", {160, 80, 81, 25}, QStringLiteral("CALCULAR"), 11, true, 0},
    {"EdMes", {152, 224, 97, 24}, QStringLiteral("Mes"), 13, true, 0},
    {"EdDia", {152, 176, 97, 24}, QStringLiteral("Día"), 13, true, 0},
    {"BtSalir", {376, 240, 83, 25}, QStringLiteral("&Salir"), 13, true, 0},
};

}  // namespace design
