// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A date of Easter Sunday, as the computation gives it.
#pragma once

#include <cstdint>

namespace easter {

struct EasterDate {
  std::int32_t month;  // 3 for March, 4 for April
  std::int32_t day;    // day of that month

  friend constexpr bool operator==(const EasterDate&, const EasterDate&) = default;
};

}  // namespace easter
