// The tables EasterSunday reads its result from, computed at compile time from Knuth's steps
// (computus_tables.cpp says how).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "easter/easter_date.hpp"

namespace easter::detail {

inline constexpr std::int64_t kEasterCycleYears = 5'700'000;
// Both the golden number (19 years) and the year of the century repeat after 1,900 years.
inline constexpr std::int64_t kYearTermsPeriod = 1'900;

// A year's place in the cycle is the start of its block plus its low bits; see the .cpp.
inline constexpr int kBlockBits = 21;
inline constexpr std::uint32_t kBlockMask = (std::uint32_t{1} << kBlockBits) - 1;
inline constexpr std::size_t kBlocks = std::size_t{1} << (32 - kBlockBits);
inline constexpr std::int64_t kLastPlace = kEasterCycleYears - 1 + kBlockMask;

inline constexpr std::size_t kEpactSums = 2 * 30 - 1;     // two terms in [0, 29]
inline constexpr std::size_t kSundayKeySums = 2 * 7 - 1;  // two terms in [0, 6]
inline constexpr std::size_t kDateKeys = kEpactSums * kSundayKeySums * 2;

extern const std::array<std::uint32_t, kBlocks> kCycleStartOfBlock;
extern const std::array<std::uint16_t, kLastPlace / 100 + 1> kCenturyTerms;
extern const std::array<std::uint16_t, kYearTermsPeriod> kYearTerms;
extern const std::array<EasterDate, kDateKeys> kEasterOfDateKey;

}  // namespace easter::detail
