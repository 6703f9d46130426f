// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "themes.hpp"

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2's relative luminance, from the 8-bit channels as its definition writes it.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xE6, 0xE6, 0xE6);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5A, 0x5A, 0x5A));
  dark.setColor(QPalette::Disabled, QPalette::Base, base);
  return dark;
}

QColor StrongestInk(const QImage& image, const QRect& area) {
  const QColor background = image.pixelColor(area.topLeft() + QPoint(1, 1));
  QColor ink = background;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Contrast(image.pixelColor(x, y), background) > Contrast(ink, background)) {
        ink = image.pixelColor(x, y);
      }
    }
  }
  return ink;
}

double StrongestContrast(const QImage& image, const QRect& area) {
  return Contrast(StrongestInk(image, area), image.pixelColor(area.topLeft() + QPoint(1, 1)));
}
