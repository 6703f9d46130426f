// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>

#include <string>

#include "platform/conversions.hpp"
#include "throws.hpp"

namespace platform {
namespace {

using namespace std::chrono;

// The text between single quotes, as the messages quote it.
std::string Quoted(std::string_view text) {
  // Parentheses matter here: braces would build a string from the two characters 1 and quote, not
  // one quote repeated once.
  std::string quoted(1, '\'');
  // The view carries its own length, so a NUL inside the text is copied like any other character.
  quoted.append(text).push_back('\'');
  return quoted;
}

TEST(IntToStr, GivesTheShortestDecimalText) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(2024), "2024");
  EXPECT_EQ(IntToStr(-1), "-1");
  // The minimum is spelled as a subtraction because 2147483648 does not fit an int, so negating
  // that literal would give a wider type. It has no positive counterpart either, so a conversion
  // that negates first would overflow.
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

TEST(StrToInt, ReadsSignedDecimalIntegers) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"2024", 2024},
      {"  2024", 2024},
      {"-1", -1},
      {"+17", 17},
      {"0007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-0", 0},
  };
  for (const auto& [text, value] : cases) {
    // The quotes make leading blanks visible when a case fails.
    EXPECT_EQ(StrToInt(text), value) << "'" << text << "'";
  }
}

TEST(StrToInt, RefusesAnythingElseNamingTheTextAsTyped) {
  // Blanks are accepted only before the number: "  2024" reads, while "2024 " and "- 1" do not.
  // 2147483648 and -2147483649 each lie one past an end of the 32-bit range.
  const char* const cases[] = {"",       " ",    "abc",         "2024 ",       "20 24",
                               "--1",    "+-1",  "- 1",         "0x10",        "$10",
                               "1e3",    "12.0", "2147483648",  "-2147483649", "99999999999999",
                               "%s%n%1", "\t12", "\xEF\xBC\x91"};
  for (const char* text : cases) {
    // The call is wrapped in a lambda so that the matcher runs it and catches the exception;
    // called directly, it would throw before the matcher existed.
    EXPECT_THAT([&] { StrToInt(text); },
                ThrowsWithMessage<EConvertError>(Quoted(text) + " is not a valid integer value"))
        << Quoted(text);
  }
}

TEST(StrToInt, QuotesATextWithANulCharacterWhole) {
  // The length is explicit because a construction from the pointer alone would stop at the NUL and
  // leave "12", a valid integer.
  const std::string text("12\0ab", 5);
  const std::string message = "'" + text + "' is not a valid integer value";
  EXPECT_THAT([&] { StrToInt(text); }, ThrowsWithMessage<EConvertError>(message));
}

constexpr TFormatSettings kDayFirst{"d/m/y", '/'};

TEST(StrToDate, ReadsThreeNumbersInTheOrderAndWithTheSeparatorGiven) {
  struct Case {
    const char* text;
    TFormatSettings settings;
    year_month_day date;
  };
  // Only the order of the letters counts, not how often they repeat: "yy" still takes 2024. The
  // separator comes from the second field, so the colon in "HH:nn" plays no part.
  const Case cases[] = {
      {"31/3/2024", kDayFirst, 2024y / March / 31},
      {"1/4/2029", kDayFirst, 2029y / April / 1},
      {" 31 / 3 / 2024", kDayFirst, 2024y / March / 31},  // blanks before numbers and separators
      {"31/3/2024/", kDayFirst, 2024y / March / 31},      // one more separator
      {"31/3/2024 / ", kDayFirst, 2024y / March / 31},
      {"14/4/24", kDayFirst, year{24} / April / 14},  // the year as written, never completed
      {"1/4/0001", kDayFirst, year{1} / April / 1},
      {"31/12/9999", kDayFirst, year{9999} / December / 31},
      {"29/2/2024", kDayFirst, 2024y / February / 29},
      {"3/31/2024", {"M/d/yy", '/'}, 2024y / March / 31},
      {"2024-03-31", {"yyyy-MM-dd", '-'}, 2024y / March / 31},
      {"31.3.2024", {"dd.MM.yy", '.'}, 2024y / March / 31},
      {"2024.3.31", {"yy.MM.dd", '.'}, 2024y / March / 31},
      {"3/31/2024", {"", '/'}, 2024y / March / 31},       // no letter: month first
      {"3/31/2024", {"HH:nn", '/'}, 2024y / March / 31},  // still none of d, m, y
      {"2024/3/31", {"Y/M/D", '/'}, 2024y / March / 31},  // capitals count alike
      // The year as StrToInt reads it: a plus sign, blanks before it, leading zeros.
      {"31/3/+2024", kDayFirst, 2024y / March / 31},
      {"31/3/ +2024", kDayFirst, 2024y / March / 31},
      {"+2024-03-31", {"yyyy-MM-dd", '-'}, 2024y / March / 31},
      {"14/4/0024", kDayFirst, year{24} / April / 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToDate(c.text, c.settings), c.date) << "'" << c.text << "'";
  }
}

TEST(StrToDate, RefusesTextsThatAreNotAnExistingDate) {
  // Years run from 1 to 9999, so 0 and 10000 fall just outside. One closing separator is
  // tolerated, two are not, and it cannot replace the third number.
  const char* const cases[] = {
      "",
      "31/3",
      "31/3/",
      "31-3-2024",
      "31/3/2024x",
      "31/3/2024//",
      "18/4/-1",
      "16/4/10000",
      "1/4/0",
      "31/4/2024",
      "29/2/2023",
      "0/4/2024",
      "1/13/2024",
      "a/4/2024",
      "31/3/ 20 24",
      "31//3/2024",
      "1/4/%s%n%1",
      // A plus sign only where StrToInt takes one: on the year, right before its digits.
      "31/3/+ 2024",
      "31/3/++2024",
      "31/3/+",
      "+31/3/2024",
      "31/+3/2024",
  };
  for (const char* text : cases) {
    // The message quotes the whole date whichever part failed: "31/3/++2024" must not surface as
    // StrToInt's complaint about "++2024" alone.
    EXPECT_THAT([&] { StrToDate(text, kDayFirst); },
                ThrowsWithMessage<EConvertError>(Quoted(text) + " is not a valid date"))
        << Quoted(text);
  }
}

}  // namespace
}  // namespace platform
