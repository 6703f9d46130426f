// How far apart two colours stand for the eye: the contrast ratio of the Web Content Accessibility
// Guidelines, from 1 (the same) to 21 (black on white). Text wants at least 4.5, a mark 3.
#pragma once

#include <QColor>
#include <initializer_list>

namespace platform {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

double ContrastRatio(const QColor& a, const QColor& b);

// Of the candidates, the one that stands out most against the background.
QColor MostContrasting(const QColor& background, std::initializer_list<QColor> candidates);

// The colour on the way from `muted` to `strong` nearest `muted` that keeps at least the contrast
// wanted against the background; `strong` itself if none nearer does.
QColor WithContrast(const QColor& muted, const QColor& strong, const QColor& background,
                    double wanted);

}  // namespace platform
