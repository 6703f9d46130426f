// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "easter/result_texts.hpp"

namespace easter {

namespace {
// The blanks are part of the text, and "í" takes two bytes in UTF-8, so byte length and character
// count differ.
constexpr std::string_view kDayPrefix = "   Día  ";
constexpr std::string_view kMonthPrefix = " de ";
}  // namespace

std::string MonthName(std::int32_t month) {
  switch (month) {
    case 3:
      return "MARZO";
    case 4:
      return "ABRIL";
    default:
      // MonthText then returns its prefix alone.
      return {};
  }
}

std::string DayText(std::int32_t day) {
  return std::string(kDayPrefix) + std::to_string(day);
}

std::string MonthText(std::int32_t month) {
  return std::string(kMonthPrefix) + MonthName(month);
}

std::string CalendarDateText(std::int32_t day, std::int32_t month, std::string_view year_text) {
  // Starting from a std::string makes each + append text; adding the separator to a bare number
  // would be arithmetic on a char.
  return std::to_string(day) + kCalendarDateSeparator + std::to_string(month) +
         kCalendarDateSeparator + std::string(year_text);
}

}  // namespace easter
