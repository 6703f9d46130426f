// Knuth's integer computus (The Art of Computer Programming, vol. 1, Algorithm E): the date of
// Easter Sunday in the Gregorian calendar, step by step. This is the definition the program's
// fast lookup (computus.hpp) is built from at compile time, and checked against.
#pragma once

#include <cstdint>

#include "easter/easter_date.hpp"

namespace easter::detail {

// Knuth's quotients and remainders are floored: the remainder of a positive divisor is never
// negative. C++ truncates toward zero instead, which differs whenever the dividend is negative
// (years before 0, and the epact sum of some centuries from 9006 on). Both helpers take a positive
// divisor; this is the one place where the difference is handled.
constexpr std::int64_t FloorDiv(std::int64_t dividend, std::int64_t divisor) noexcept {
  return dividend / divisor - (dividend % divisor < 0);
}

constexpr std::int64_t FloorMod(std::int64_t dividend, std::int64_t divisor) noexcept {
  const std::int64_t remainder = dividend % divisor;
  return remainder + divisor * (remainder < 0);
}

// Centuries are counted Knuth's way: 1 for the years 0 to 99.

// Leap days the Gregorian reform has dropped since the Julian calendar: about 3/4 of the century.
constexpr std::int64_t DroppedLeapDays(std::int64_t century) noexcept {
  return FloorDiv(3 * century, 4) - 12;
}

// Correction that keeps the lunar cycle in step with the moon's orbit: about 8/25 of the century.
constexpr std::int64_t MoonCorrection(std::int64_t century) noexcept {
  return FloorDiv(8 * century + 5, 25) - 5;
}

// The last steps, from the epact before its reduction modulo 30 (the age of the moon on
// 1 January), whether the golden number is above 11, and the Sunday key (the days of March that
// are congruent to -key modulo 7 are Sundays). Only the epact modulo 30 and the key modulo 7
// matter.
constexpr EasterDate EasterFromEpact(std::int64_t epact_sum, bool golden_above_11,
                                     std::int64_t sunday_key) noexcept {
  std::int64_t epact = FloorMod(epact_sum, 30);  // [0, 29]
  // Two epacts are raised by one, so that the full moon never falls on 19 or 18 April.  [0, 30]
  epact += (epact == 24) | ((epact == 25) & golden_above_11);
  // Paschal full moon, as a day of March (32 is 1 April).                    [21, 50]
  std::int64_t day_of_march = 44 - epact;
  day_of_march += 30 * (day_of_march < 21);
  // The Sunday after the full moon.                                          [22, 56]
  day_of_march = day_of_march + 7 - FloorMod(sunday_key + day_of_march, 7);
  const bool in_april = day_of_march > 31;
  return {static_cast<std::int32_t>(3 + in_april),
          static_cast<std::int32_t>(day_of_march - 31 * in_april)};
}

// Every step is taken in 64 bits, where none of them can overflow for a 32-bit year; the trailing
// comments give each intermediate's range over all 32-bit years.
constexpr EasterDate EasterByTheSteps(std::int32_t year) noexcept {
  const std::int64_t y = year;
  // Golden number: the year's place in the 19-year Metonic cycle.           [1, 19]
  const std::int64_t golden = FloorMod(y, 19) + 1;
  // Century.                                                                [-21474835, 21474837]
  const std::int64_t century = FloorDiv(y, 100) + 1;
  // Sunday key.                                                             |key| < 2^32
  const std::int64_t sunday_key = FloorDiv(5 * y, 4) - DroppedLeapDays(century) - 10;
  // Epact, before its reduction modulo 30.                                  |sum| < 2^25
  const std::int64_t epact_sum =
      11 * golden + 20 + MoonCorrection(century) - DroppedLeapDays(century);
  return EasterFromEpact(epact_sum, golden > 11, sunday_key);
}

}  // namespace easter::detail
