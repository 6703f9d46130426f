// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The run-time conversions between numbers, dates and their texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dates.hpp"
#include "platform/system.hpp"

namespace platform {

// The shortest decimal text: no leading blanks or zeros, a minus sign for negative values.
String IntToStr(std::int32_t value);

// Reads a signed 32-bit integer: leading blanks, then one optional sign, then decimal digits and
// nothing more. Anything else throws EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const String& text);

// How a date text is written. The first of the letters d, m and y in the short-date format (in
// either case) gives the order of its three numbers: d for day, month, year; y for year, month,
// day; m, or none of them, for month, day, year. The separator stands between the numbers.
struct TFormatSettings {
  std::string_view ShortDateFormat = {};
  char DateSeparator = {};
};

// Reads a date of three numbers in the order and with the separator the settings give. Blanks
// before a number or a separator are skipped; one more separator and blanks may follow the last
// number. The year may carry a plus sign right before its digits, as StrToInt reads a year. A
// number ends where its value reaches 1000, so years above 9999 are refused, and the year is taken
// as written. The date must exist, in the years 1 to 9999. Anything else throws EConvertError
// "'<text>' is not a valid date".
TDate StrToDate(const String& text, const TFormatSettings& settings);

}  // namespace platform
