// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "easter/easter.hpp"

namespace easter {

// Lets a failing assertion print "4/25" rather than raw bytes.
void PrintTo(EasterDate date, std::ostream* out) {
  *out << date.month << '/' << date.day;
}

namespace {

// The year reduced into the first Easter cycle, [0, kEasterCycleYears).
std::int32_t YearInFirstCycle(std::int32_t year) {
  const std::int32_t remainder = year % kEasterCycleYears;
  return remainder < 0 ? remainder + kEasterCycleYears : remainder;
}

bool IsBetween22MarchAnd25April(EasterDate date) {
  return (date.month == 3 && date.day >= 22 && date.day <= 31) ||
         (date.month == 4 && date.day >= 1 && date.day <= 25);
}

// A second, separately written computus (the "anonymous Gregorian" method of Meeus, Jones and
// Butcher), valid for years from 0 on, to check the first one against.
EasterDate AnonymousGregorianEaster(std::int64_t year) {
  const std::int64_t a = year % 19;
  const std::int64_t b = year / 100;
  const std::int64_t c = year % 100;
  const std::int64_t d = b / 4;
  const std::int64_t e = b % 4;
  const std::int64_t f = (b + 8) / 25;
  const std::int64_t g = (b - f + 1) / 3;
  const std::int64_t h = (19 * a + b - d - g + 15) % 30;
  const std::int64_t i = c / 4;
  const std::int64_t k = c % 4;
  const std::int64_t l = (32 + 2 * e + 2 * i - h - k) % 7;
  const std::int64_t m = (a + 11 * h + 22 * l) / 451;
  const std::int64_t month = (h + l - 7 * m + 114) / 31;
  const std::int64_t day = (h + l - 7 * m + 114) % 31 + 1;
  return {static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

// The last year whose 5 × year still fits in 32 bits: the Sunday key overflows there in a
// computus that is not written for the whole range.
constexpr std::int32_t kLastYearBeforeFiveYearsWrap = 429'496'729;

struct YearCase {
  const char* name;
  std::int32_t year;
  EasterDate easter;
};

void PrintTo(const YearCase& row, std::ostream* out) {
  *out << row.name;
}

class EasterSundayOf : public testing::TestWithParam<YearCase> {};

TEST_P(EasterSundayOf, GivesTheExpectedDate) {
  EXPECT_EQ(EasterSunday(GetParam().year), GetParam().easter);
}

// The years that exercise each step of the computus are proved as it compiles (computus.hpp); these
// are the rest of the anchors.
// The years that exercise each step of the computus are proved as it compiles (computus.hpp); these
// are the other anchors.
INSTANTIATE_TEST_SUITE_P(
    AnchorYears, EasterSundayOf,
    testing::Values(YearCase{"Year1980", 1980, {4, 6}},   // first row of the year list
                    YearCase{"Year2000", 2000, {4, 23}},  // epact 24 raised
                    YearCase{"Year2008", 2008, {3, 23}},  // earliest date within the year list
                    YearCase{"Year2011", 2011, {4, 24}},  // epact 25 with golden number above 11
                    YearCase{"Year2049", 2049, {4, 18}},  // epact 25 with golden number above 11
                    YearCase{"Year2050", 2050, {4, 10}},  // last row of the year list
                    YearCase{"Year2285", 2285, {3, 22}},  // earliest possible date
                    YearCase{"Year1886", 1886, {4, 25}},  // latest possible date
                    YearCase{"Year1943", 1943, {4, 25}},  // latest possible date
                    YearCase{"LastYearBeforeFiveYearsWrap", kLastYearBeforeFiveYearsWrap, {4, 14}}),
    [](const testing::TestParamInfo<YearCase>& row) { return std::string{row.param.name}; });

TEST(EasterSunday, AgreesWithAnIndependentMethodOverOneWholeCycle) {
  for (std::int32_t year = 0; year < kEasterCycleYears; ++year) {
    const EasterDate easter = EasterSunday(year);
    ASSERT_EQ(easter, AnonymousGregorianEaster(year)) << "year " << year;
    ASSERT_TRUE(IsBetween22MarchAnd25April(easter)) << "year " << year;
  }
}

TEST(EasterSunday, FallsOnASundayFrom1583To9999) {
  using namespace std::chrono;
  for (int y = 1583; y <= 9999; ++y) {
    const EasterDate easter = EasterSunday(y);
    const year_month_day date{year{y}, month{static_cast<unsigned>(easter.month)},
                              day{static_cast<unsigned>(easter.day)}};
    ASSERT_TRUE(date.ok()) << "year " << y;
    ASSERT_EQ(weekday{sys_days{date}}, Sunday) << "year " << y;
  }
}

// About 4.3 million years spread evenly over the whole 32-bit range, with both ends.
template <class Check>
void ForSampleOfAllYears(Check check) {
  constexpr std::int64_t kStride = 997;
  for (std::int64_t year = std::numeric_limits<std::int32_t>::min();
       year <= std::numeric_limits<std::int32_t>::max(); year += kStride) {
    if (!check(static_cast<std::int32_t>(year))) return;
  }
  check(std::numeric_limits<std::int32_t>::max());
}

// With the whole cycle checked against the independent method above, this carries that check (and
// the window of dates) to every year.
TEST(EasterSunday, RepeatsWithTheGregorianCycleForAllYears) {
  ForSampleOfAllYears([](std::int32_t year) {
    EXPECT_EQ(EasterSunday(year), EasterSunday(YearInFirstCycle(year))) << "year " << year;
    return !testing::Test::HasFailure();
  });
}

}  // namespace
}  // namespace easter
