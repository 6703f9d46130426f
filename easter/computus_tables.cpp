// How the tables behind EasterSunday are built.
//
// Easter Sunday depends only on the year's place in the Gregorian Easter cycle of 5,700,000 years.
// Write a place as 100·h + c, h its century counted from 0 and c its year within the century.
// Knuth's epact and Sunday key are then each the sum of a term fixed by h and a term fixed by the
// place modulo 1,900:
//   epact      = (moon correction − dropped leap days)  +  (11·golden + 20)
//   Sunday key = (125·h − dropped leap days − 10)       +  (5·c div 4)
// the key being split by 5·y div 4 = 125·h + 5·c div 4. A date key packs the two sums and the flag
// "golden number above 11" linearly, so that a century's packed terms plus a year's packed terms
// are the key of the year's date.
//
// The place is found without a division: the year is read as year + 2^31, in [0, 2^32), and split
// into its high 11 and low 21 bits. A block's start is the place of its first year; adding the low
// bits gives the year's place, at most one block past the cycle's end. Rather than fold that back
// with a comparison, the century terms run on over that block (they repeat with the cycle).
#include "easter/computus_tables.hpp"

#include "easter/computus_steps.hpp"

namespace easter::detail {
namespace {

constexpr std::uint16_t DateKey(std::int64_t epact, std::int64_t sunday_key,
                                bool golden_above_11) noexcept {
  return static_cast<std::uint16_t>((epact * kSundayKeySums + sunday_key) * 2 + golden_above_11);
}

}  // namespace

constexpr std::array<std::uint32_t, kBlocks> kCycleStartOfBlock = [] {
  std::array<std::uint32_t, kBlocks> starts{};
  for (std::size_t block = 0; block < kBlocks; ++block) {
    const std::int64_t first_year = static_cast<std::int64_t>(block << kBlockBits) - (1LL << 31);
    starts[block] = static_cast<std::uint32_t>(FloorMod(first_year, kEasterCycleYears));
  }
  return starts;
}();

constexpr std::array<std::uint16_t, kLastPlace / 100 + 1> kCenturyTerms = [] {
  std::array<std::uint16_t, kLastPlace / 100 + 1> terms{};
  for (std::size_t h = 0; h < terms.size(); ++h) {
    const auto century = static_cast<std::int64_t>(h) + 1;  // counted Knuth's way
    const std::int64_t epact = MoonCorrection(century) - DroppedLeapDays(century);
    const std::int64_t sunday_key = 125 * (century - 1) - DroppedLeapDays(century) - 10;
    terms[h] = DateKey(FloorMod(epact, 30), FloorMod(sunday_key, 7), false);
  }
  return terms;
}();

constexpr std::array<std::uint16_t, kYearTermsPeriod> kYearTerms = [] {
  std::array<std::uint16_t, kYearTermsPeriod> terms{};
  for (std::size_t place = 0; place < terms.size(); ++place) {
    const auto golden = static_cast<std::int64_t>(place % 19) + 1;
    const auto year_of_century = static_cast<std::int64_t>(place % 100);
    terms[place] = DateKey((11 * golden + 20) % 30, 5 * year_of_century / 4 % 7, golden > 11);
  }
  return terms;
}();

constexpr std::array<EasterDate, kDateKeys> kEasterOfDateKey = [] {
  std::array<EasterDate, kDateKeys> dates{};
  for (std::size_t key = 0; key < kDateKeys; ++key) {
    const auto epact = static_cast<std::int64_t>(key / (2 * kSundayKeySums));
    const auto sunday_key = static_cast<std::int64_t>(key / 2 % kSundayKeySums);
    dates[key] = EasterFromEpact(epact, key % 2 == 1, sunday_key);
  }
  return dates;
}();

}  // namespace easter::detail
