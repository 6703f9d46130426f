// A date of Easter Sunday, as the computation gives it.
#pragma once

#include <cstdint>

namespace easter {

struct EasterDate {
  std::int32_t month;  // 3 for March, 4 for April
  std::int32_t day;    // day of that month
};

constexpr bool operator==(EasterDate a, EasterDate b) noexcept {
  return a.month == b.month && a.day == b.day;
}

}  // namespace easter
