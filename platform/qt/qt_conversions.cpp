// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/qt_conversions.hpp"

namespace platform {

std::optional<QPalette::ColorRole> PaletteRoleOf(TColor color) {
  switch (color) {
    case clWindowText:
      return QPalette::WindowText;
    case clBtnFace:  // the face of dialogs and forms, which Qt paints every window in
      return QPalette::Window;
    default:
      return std::nullopt;
  }
}

QColor ToQColor(TColor color) {
  // Red is in the lowest byte, blue in the third: 0x0000FF gives QColor(255, 0, 0).
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
  // Asked for straight away, not through Qt's substitutions, which ask fontconfig for both faces.
  const bool missing = font.Name == "MS Sans Serif";
  QFont qfont(missing ? QStringLiteral("Liberation Sans") : ToQString(font.Name));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.Height);
  qfont.setBold((font.Style & fsBold) != 0);
  return qfont;
}

}  // namespace platform
