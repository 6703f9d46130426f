/*
 * Builds a fixed dark palette and, independently of it, measures how far the pixels of a painted
 * area stand out from one background colour sampled in that area.
 */
#include "themes.hpp"

#include <algorithm>

#include "platform/qt/contrast.hpp"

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

double StrongestContrast(const QImage& image, const QRect& area) {
  // Sampled one pixel in from the corner, so a one-pixel frame is not taken for the background: an
  // area at (10, 20) reads (11, 21). The area is not clipped, so it must lie inside the image.
  const QColor background = image.pixelColor(area.topLeft() + QPoint(1, 1));
  // An area without pixels skips the loops and gives this 1.
  double strongest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      strongest = std::max(strongest, platform::ContrastRatio(image.pixelColor(x, y), background));
    }
  }
  return strongest;
}
