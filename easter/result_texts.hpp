// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The texts in which the window shows an Easter Sunday: the day box, the month box, and the date
// text that is read back into the calendar. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace easter {

// How CalendarDateText writes a date, for whoever reads it back: a short-date format naming the
// order of its numbers (day, month, year), and the character between them.
inline constexpr std::string_view kCalendarDateFormat = "d/m/y";
inline constexpr char kCalendarDateSeparator = '/';

// "MARZO" for 3 and "ABRIL" for 4, the only months Easter Sunday falls in; any other month gives
// an empty text.
std::string MonthName(std::int32_t month);

// "   Día  " followed by the day in decimal, e.g. "   Día  31".
std::string DayText(std::int32_t day);

// " de " followed by the month's name, e.g. " de MARZO".
std::string MonthText(std::int32_t month);

// Day and month in decimal and the year text exactly as given, joined by kCalendarDateSeparator:
// "31/3/2024". The year text is what the user typed, so blanks, signs and leading zeros pass
// through untouched.
std::string CalendarDateText(std::int32_t day, std::int32_t month, std::string_view year_text);

}  // namespace easter
