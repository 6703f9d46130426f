// The date of Easter Sunday in the Gregorian calendar.
//
// Contract: every 32-bit year is accepted, zero and negative years included, and the calendar is
// taken as proleptic Gregorian. The result always lies between 22 March and 25 April, and it
// repeats with the Gregorian Easter cycle of 5,700,000 years. No input is rejected and nothing is
// checked: deciding which years make sense to the user is the caller's job.
#pragma once

#include <cstdint>

#include "easter/computus_tables.hpp"
#include "easter/easter_date.hpp"

namespace easter {

// The result of Knuth's steps (detail::EasterByTheSteps), read from tables built from them: two
// divisions by constants, four loads and a few additions, a couple of nanoseconds.
inline EasterDate EasterSunday(std::int32_t year) noexcept {
  using namespace detail;
  const std::uint32_t from_smallest_year = static_cast<std::uint32_t>(year) + 0x8000'0000u;
  const std::uint32_t place =
      kCycleStartOfBlock[from_smallest_year >> kBlockBits] + (from_smallest_year & kBlockMask);
  return kEasterOfDateKey[kCenturyTerms[place / 100] + kYearTerms[place % kYearTermsPeriod]];
}

}  // namespace easter
