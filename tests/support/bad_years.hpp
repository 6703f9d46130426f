// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// What a user may leave in the year box that gives no date on the calendar, each with the error box
// that answers CALCULAR. One table, for the window's tests, the soak and the conversions' tests.
#pragma once

#include <ostream>

struct BadYear {
  const char* name;
  const char* typed;
  const char* message;  // as the error box shows it
  // Easter Sunday of the year typed, shown in the boxes before the calendar fails; null where the
  // text is no integer, so that nothing changes.
  const char* day_text;
  const char* month_text;
};

inline void PrintTo(const BadYear& row, std::ostream* out) {
  *out << row.name;
}

inline constexpr BadYear kBadYears[] = {
    // Texts that are no integer.
    {"Empty", "", "'' is not a valid integer value.", nullptr, nullptr},
    {"Letters", "abc", "'abc' is not a valid integer value.", nullptr, nullptr},
    {"TrailingBlank", "2024 ", "'2024 ' is not a valid integer value.", nullptr, nullptr},
    {"Hexadecimal", "0x7E8", "'0x7E8' is not a valid integer value.", nullptr, nullptr},
    {"FormatDirectives", "%s%n%1", "'%s%n%1' is not a valid integer value.", nullptr, nullptr},
    {"Beyond32Bits", "2147483648", "'2147483648' is not a valid integer value.", nullptr, nullptr},
    {"TwoSigns", "--1", "'--1' is not a valid integer value.", nullptr, nullptr},
    // Years whose date the calendar cannot take, or no date at all.
    {"Negative", "-1", "'18/4/-1' is not a valid date.", "   Día  18", " de ABRIL"},
    // The year 24, as "24" is: before the calendar's first day.
    {"LeadingZeros", "0024", "Failed to set calendar date or time.", "   Día  14", " de ABRIL"},
    {"TwoDigits", "24", "Failed to set calendar date or time.", "   Día  14", " de ABRIL"},
    {"BeforeGregorian", "1500", "Failed to set calendar date or time.", "   Día  1", " de ABRIL"},
    {"FiveDigits", "10000", "'16/4/10000' is not a valid date.", "   Día  16", " de ABRIL"},
    {"Largest", "2147483647", "'14/4/2147483647' is not a valid date.", "   Día  14", " de ABRIL"},
};
