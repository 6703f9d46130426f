// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The date of Easter Sunday in the Gregorian calendar, by Knuth's integer computus (The Art of
// Computer Programming, vol. 1, Algorithm E).
//
// Contract: every 32-bit year is accepted, zero and negative years included, and the calendar is
// taken as proleptic Gregorian. The result always lies between 22 March and 25 April, and it
// repeats with the Gregorian Easter cycle of kEasterCycleYears. No input is rejected and nothing is
// checked: deciding which years make sense to the user is the caller's job.
#pragma once

#include <cstdint>

#include "easter/easter_date.hpp"

namespace easter {

// Easter Sunday falls on the same day again after this many years, and never sooner.
inline constexpr std::int32_t kEasterCycleYears = 5'700'000;

namespace detail {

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

}  // namespace detail

// Every step is taken in 64 bits, where none of them can overflow for a 32-bit year; the trailing
// comments give each intermediate's range over all 32-bit years.
constexpr EasterDate EasterSunday(std::int32_t year) noexcept {
  using detail::FloorDiv;
  using detail::FloorMod;
  const std::int64_t y = year;
  // Golden number: the year's place in the 19-year Metonic cycle.           [1, 19]
  const std::int64_t golden = FloorMod(y, 19) + 1;
  // Century, counted Knuth's way: 1 for the years 0 to 99.                  [-21474835, 21474837]
  const std::int64_t century = FloorDiv(y, 100) + 1;
  // Leap days the Gregorian reform has dropped since the Julian calendar.   about 3/4 of century
  const std::int64_t dropped_leap_days = FloorDiv(3 * century, 4) - 12;
  // Correction that keeps the lunar cycle in step with the moon's orbit.    about 8/25 of century
  const std::int64_t moon_correction = FloorDiv(8 * century + 5, 25) - 5;
  // Sunday key: the days of March congruent to -key modulo 7 are Sundays.   |key| < 2^32
  const std::int64_t sunday_key = FloorDiv(5 * y, 4) - dropped_leap_days - 10;
  // Epact: the age of the moon on 1 January.                                [0, 29]
  std::int64_t epact = FloorMod(11 * golden + 20 + moon_correction - dropped_leap_days, 30);
  // Two epacts are raised by one, so that the full moon never falls on 19 or 18 April.  [0, 30]
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  // Paschal full moon, as a day of March (32 is 1 April).                   [21, 50]
  std::int64_t day_of_march = 44 - epact;
  if (day_of_march < 21) day_of_march += 30;
  // The Sunday after the full moon.                                         [22, 56]
  day_of_march = day_of_march + 7 - FloorMod(sunday_key + day_of_march, 7);
  if (day_of_march > 31) return {4, static_cast<std::int32_t>(day_of_march - 31)};
  return {3, static_cast<std::int32_t>(day_of_march)};
}

// Years whose dates exercise each step; the computus proves them as it compiles.
static_assert(EasterSunday(1818) == EasterDate{3, 22});   // earliest possible date
static_assert(EasterSunday(2024) == EasterDate{3, 31});   // largest March day
static_assert(EasterSunday(2029) == EasterDate{4, 1});    // first April day
static_assert(EasterSunday(2038) == EasterDate{4, 25});   // latest possible date
static_assert(EasterSunday(1981) == EasterDate{4, 19});   // epact 24 raised
static_assert(EasterSunday(1954) == EasterDate{4, 18});   // epact 25 raised, golden number 17
static_assert(EasterSunday(9006) == EasterDate{4, 20});   // epact sum first negative
static_assert(EasterSunday(0) == EasterDate{4, 9});       // quotient and remainder of zero
static_assert(EasterSunday(-1) == EasterDate{4, 18});     // floored: golden number 19
static_assert(EasterSunday(-2980) == EasterDate{3, 26});  // floored: a real date
static_assert(EasterSunday(2'147'483'647) == EasterDate{4, 14});       // largest year
static_assert(EasterSunday(-2'147'483'647 - 1) == EasterDate{4, 13});  // smallest year

}  // namespace easter
