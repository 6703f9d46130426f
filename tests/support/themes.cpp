// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "themes.hpp"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// WCAG 2's relative luminance, from the 8-bit channels as its definition writes it.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    // Channels 0 to 10 take the straight part, as 10 / 255 is about 0.0392; from 11 on the power
    // curve applies.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  // Dividing the larger luminance by the smaller makes the order of the arguments irrelevant. The
  // 0.05 keeps the divisor above zero for black: 1.05 / 0.05 gives 21.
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
  // The loop leaves the Disabled group out, so its dimmer text and its ground are set here.
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5A, 0x5A, 0x5A));
  dark.setColor(QPalette::Disabled, QPalette::Base, base);
  return dark;
}

namespace {

// The colour most pixels of a row have: the ground there, also where it is a gradient.
QRgb CommonestColour(const QImage& image, int y, int left, int right) {
  QHash<QRgb, int> counts;
  for (int x = left; x <= right; ++x) {
    ++counts[image.pixel(x, y)];
  }
  // The iterators compare by value, the count, and key() then gives the colour; a tie falls to the
  // hash's order. The row needs at least one pixel.
  return std::max_element(counts.cbegin(), counts.cend()).key();
}

}  // namespace

Ink InkOn(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  Ink found{{}, {}, 1.0};
  // An area wholly outside the image leaves no rows, and front() below needs one.
  if (inside.isEmpty()) return found;
  std::vector<QRgb> grounds;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    grounds.push_back(CommonestColour(image, y, inside.left(), inside.right()));
  }
  found.ink = found.ground = QColor::fromRgb(grounds.front());
  for (int x = inside.left(); x <= inside.right(); ++x) {
    int standing_out = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      standing_out += image.pixel(x, y) != grounds[std::size_t(y - inside.top())] ? 1 : 0;
    }
    // A column is skipped once nine tenths of its rows differ from their grounds: at 20 rows high,
    // 18 drop it and 17 keep it.
    if (standing_out * 10 >= inside.height() * 9) continue;  // a line down the area
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QColor ground = QColor::fromRgb(grounds[std::size_t(y - inside.top())]);
      const double contrast = Contrast(image.pixelColor(x, y), ground);
      // Ground pixels score 1 and never pass; of equal contrasts the first met stays, going down
      // each column from the left.
      if (contrast > found.contrast) found = {image.pixelColor(x, y), ground, contrast};
    }
  }
  return found;
}
