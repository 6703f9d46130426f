// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Conversions between the platform's types and Qt's.
#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>
#include <string_view>

#include "platform/dates.hpp"
#include "platform/graphics.hpp"

namespace platform {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QDate ToQDate(TDate date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

inline TDate FromQDate(QDate date) {
  return TDate{std::chrono::year{date.year()},
               std::chrono::month{static_cast<unsigned>(date.month())},
               std::chrono::day{static_cast<unsigned>(date.day())}};
}

// The palette role of a system colour, which follows a theme switched; none for a plain colour.
std::optional<QPalette::ColorRole> PaletteRoleOf(TColor color);
QColor ToQColor(TColor color);

// The font with its pixel height, in a face of its proportions where Linux lacks the one named.
QFont ToQFont(const TFont& font);

}  // namespace platform
