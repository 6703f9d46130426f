// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "easter/easter.hpp"

namespace easter {
namespace {

TEST(MonthName, NamesMarchAndAprilInSpanish) {
  EXPECT_EQ(MonthName(3), "MARZO");
  EXPECT_EQ(MonthName(4), "ABRIL");
}

// Covers zero, a negative number and the neighbours 2 and 5 of the two named months: an unknown
// month gives an empty text, not an error.
TEST(MonthName, IsEmptyForAnyOtherMonth) {
  for (const std::int32_t month : {0, 1, 2, 5, 12, -3}) {
    EXPECT_EQ(MonthName(month), "") << "month " << month;
  }
}

// The prefix has three blanks before the word and two after it. The day is written as given,
// without a range check, so -7 keeps its sign.
TEST(DayText, IsTheDayPrefixThenTheDayWithoutPadding) {
  EXPECT_EQ(DayText(31), "   D\u00EDa  31");
  EXPECT_EQ(DayText(1), "   D\u00EDa  1");
  EXPECT_EQ(DayText(-7), "   D\u00EDa  -7");
}

TEST(MonthText, IsTheMonthPrefixThenTheName) {
  EXPECT_EQ(MonthText(3), " de MARZO");
  EXPECT_EQ(MonthText(4), " de ABRIL");
  // Without a name, the prefix stays, trailing blank included.
  EXPECT_EQ(MonthText(7), " de ");
}

TEST(CalendarDateText, JoinsDayMonthAndTheYearTextUntouched) {
  struct Case {
    std::int32_t day;
    std::int32_t month;
    const char* year_text;
    const char* expected;
  };
  // The year is copied as text, never parsed; "%s%n" would come out changed if it were used as a
  // printf format.
  const Case cases[] = {
      {31, 3, "2024", "31/3/2024"},    // no leading zero on the month
      {17, 4, "-1", "17/4/-1"},        // sign kept
      {14, 4, "24", "14/4/24"},        // short year not completed
      {31, 3, " 2024", "31/3/ 2024"},  // leading blank kept
      {1, 4, "002029 ", "1/4/002029 "}, {9, 4, "", "9/4/"}, {1, 4, "%s%n", "1/4/%s%n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalendarDateText(c.day, c.month, c.year_text), c.expected)
        << "year text '" << c.year_text << "'";
  }
}

}  // namespace
}  // namespace easter
