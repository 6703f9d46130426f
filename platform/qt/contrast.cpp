/*
 * Measures how far two colours stand apart by their relative luminance and chooses colours by that
 * measure. MostContrasting and WithContrast both judge through ContrastRatio. Alpha plays no part,
 * so colours are taken as opaque.
 */
#include "platform/qt/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share_of_to) {
  const auto mix = [&](float a, float b) { return static_cast<float>(a + (b - a) * share_of_to); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // Taking the larger luminance first makes the order of the arguments irrelevant, and the 0.05
  // keeps black from dividing by zero.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor MostContrasting(const QColor& background, std::initializer_list<QColor> candidates) {
  // The list must not be empty, as the result is dereferenced unchecked. On a tie the earlier
  // candidate wins.
  return *std::max_element(candidates.begin(), candidates.end(),
                           [&](const QColor& a, const QColor& b) {
                             return ContrastRatio(a, background) < ContrastRatio(b, background);
                           });
}

QColor WithContrast(const QColor& muted, const QColor& strong, const QColor& background,
                    double wanted) {
  // Tries shares of 0, 0.05 and so on up to 0.95, so `muted` itself is returned if it already
  // suffices. `strong` is returned without being measured.
  constexpr int kSteps = 20;
  for (int step = 0; step < kSteps; ++step) {
    const QColor colour = Blend(muted, strong, static_cast<double>(step) / kSteps);
    if (ContrastRatio(colour, background) >= wanted) return colour;
  }
  return strong;
}

}  // namespace platform
