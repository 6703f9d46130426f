// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/legible_colours.hpp"

#include <QAbstractButton>
#include <QCommonStyle>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace platform {

namespace {

// Contrast ratios, from 1 to 21: text wants 4.5, bold text and marks 3, and ink for small digits a
// step more, as their antialiased edges come out lighter.
constexpr double kMarkContrast = 3.0;
constexpr double kTextContrast = 4.5;
constexpr double kInkContrast = kTextContrast + 1.0;

// Relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  // Undoes the sRGB encoding of one channel given from 0 to 1. Near black the curve is a straight
  // line, above it a power.
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so black gives 0 and white 1. Green counts most and blue least.
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share_of_to) {
  // The difference is signed, so a channel can fall as well as rise: from 200 to 255 at a share of
  // 0.65 it is 235.75, rounded to 236.
  const auto mix = [&](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share_of_to));
  };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. White and black
  // give 1.05 / 0.05 = 21, equal colours 1.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The first of the colours that reads at `wanted` against the ground; the last if none does.
QColor FirstThatReads(std::initializer_list<QColor> colours, const QColor& ground, double wanted) {
  for (const QColor& colour : colours) {
    if (ContrastRatio(colour, ground) >= wanted) return colour;
  }
  // The list must hold at least one colour, or this reads before its start.
  return *(colours.end() - 1);
}

QColor LegibleInk(const QColor& designed, const QColor& ground) {
  if (ContrastRatio(designed, ground) >= kMarkContrast) return designed;
  // Pure red gives (255, 166, 166) here and (140, 0, 0) below.
  const QColor lighter = Blend(designed, Qt::white, 0.65);
  const QColor darker = Blend(designed, Qt::black, 0.45);
  return ContrastRatio(lighter, ground) > ContrastRatio(darker, ground) ? lighter : darker;
}

// A child of the widget it watches, so it goes when the widget does and `apply_` may hold a
// reference to that widget.
class PaletteFollower : public QObject {
 public:
  PaletteFollower(QWidget& widget, std::function<void()> apply)
      : QObject(&widget), apply_(std::move(apply)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) apply_();
    // The event goes on to the widget, whose own handling of the change still runs.
    return false;
  }

 private:
  std::function<void()> apply_;
};

// The style's picture; Qt's own where the style's icon theme has none (Breeze without one).
QIcon StylesPicture(const QWidget& widget, QStyle::StandardPixmap which) {
  const QIcon styles = widget.style()->standardIcon(which, nullptr, &widget);
  return styles.isNull() ? QCommonStyle().standardIcon(which) : styles;
}

QIcon LegiblePicture(const QIcon& styles, QSize size, qreal scale, const QColor& ground,
                     const QColor& ink) {
  QPixmap picture = styles.pixmap(size, scale);
  const QImage pixels = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const QColor pixel = pixels.pixelColor(x, y);
      // One nearly opaque pixel that reads is enough to keep the picture as it is. Fainter pixels
      // are soft edges, whose stored colour is not the one seen on the ground.
      if (pixel.alpha() > 200 && ContrastRatio(pixel, ground) >= kMarkContrast) return styles;
    }
  }
  QPainter painter(&picture);
  // SourceIn takes the ink's colour but keeps the alpha already there, so the shape and its soft
  // edges stay.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(picture.rect(), ink);
  painter.end();
  return QIcon(picture);
}

}  // namespace

void OnEveryPalette(QWidget& widget, const std::function<void()>& apply) {
  // The first call comes before the follower is installed, so a palette it sets does not call it a
  // second time.
  apply();
  new PaletteFollower(widget, apply);  // the widget owns it
}

void KeepInkLegible(QWidget& widget, const QColor& designed) {
  // The designed colour is captured by value: every change starts from it again, not from the
  // shade chosen last time.
  OnEveryPalette(widget, [&widget, designed] {
    QPalette palette = widget.palette();
    const QPalette::ColorRole ground = widget.window()->backgroundRole();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, widget.foregroundRole(),
                       LegibleInk(designed, palette.color(group, ground)));
    }
    // Setting the palette sends another PaletteChange, which runs this again. The second run finds
    // nothing to change, and that ends it.
    if (palette != widget.palette()) widget.setPalette(palette);
  });
}

void KeepPictureLegible(QAbstractButton& button, QStyle::StandardPixmap picture,
                        const QColor& ground, const QColor& ink) {
  const QIcon shown = button.icon().isNull() ? StylesPicture(button, picture) : button.icon();
  const QIcon legible =
      LegiblePicture(shown, button.iconSize(), button.devicePixelRatioF(), ground, ink);
  // A picture that was kept shares its cache key with the button's icon and is not set again.
  if (legible.cacheKey() != button.icon().cacheKey()) button.setIcon(legible);
}

bool ReadsAsText(const QColor& ink, const QColor& ground) {
  return ContrastRatio(ink, ground) >= kTextContrast;
}

QColor CircleInk(const QColor& cell) {
  // On white the dark red has about 6.5 to 1 and the light one 2.4; on black it is 3.2 against
  // 8.7.
  const QColor dark_red(0xC0, 0x00, 0x00);
  const QColor light_red(0xFF, 0x80, 0x80);
  return ContrastRatio(dark_red, cell) >= ContrastRatio(light_red, cell) ? dark_red : light_red;
}

QColor DigitInk(const QColor& designed, const QColor& ground) {
  const QColor away = ContrastRatio(Qt::black, ground) > ContrastRatio(Qt::white, ground)
                          ? QColor(Qt::black)
                          : QColor(Qt::white);
  // Pure red on white has only 4.0, so the quarter step towards black, (191, 0, 0) at about 6.5,
  // is taken.
  return FirstThatReads({designed, Blend(designed, away, 0.25), Blend(designed, away, 0.5),
                         Blend(designed, away, 0.75), away},
                        ground, kInkContrast);
}

// Qt writes the days of the months around in the disabled text colour, and the selected day on the
// highlight, both often too faint: each takes the first of a few steps that reads.
QPalette WithLegibleCalendarColours(QPalette colours, const QPalette& theme) {
  // The starting colours come from `theme`, not from `colours`, so a palette already adjusted can
  // be passed in again without its shades drifting further.
  const QColor faint = theme.color(QPalette::Disabled, QPalette::Text);
  const QColor text = theme.color(QPalette::Text);
  colours.setColor(QPalette::Disabled, QPalette::Text,
                   FirstThatReads({faint, Blend(faint, text, 0.5), text},
                                  theme.color(QPalette::Base), kInkContrast));
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    const QColor on_it = theme.color(group, QPalette::HighlightedText);
    const QColor highlight = theme.color(group, QPalette::Highlight);
    // Here the text stays and the ground moves: under light text the highlight darkens, under dark
    // text it lightens. The ratio is the same both ways round, so the text can stand as the ground
    // below.
    const QColor away = on_it.lightnessF() > 0.5 ? Qt::black : Qt::white;
    colours.setColor(
        group, QPalette::Highlight,
        FirstThatReads({highlight, Blend(highlight, away, 0.3), Blend(highlight, away, 0.6)}, on_it,
                       kInkContrast));
  }
  return colours;
}

}  // namespace platform
