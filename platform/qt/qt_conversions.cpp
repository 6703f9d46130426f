#include "platform/qt/qt_conversions.hpp"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor ToQColor(TColor color) {
  switch (color) {
    case clWindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case clBtnFace:
      return QGuiApplication::palette().color(QPalette::Button);
    default:
      return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                    static_cast<int>((color >> 16) & 0xFF));
  }
}

QFont ToQFont(const TFont& font) {
  QFont qfont(ToQString(font.Name));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.Height);
  qfont.setBold((font.Style & fsBold) != 0);
  return qfont;
}

}  // namespace platform
