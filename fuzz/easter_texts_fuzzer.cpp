// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Any 32-bit year through EasterSunday and the result texts: a date between 22 March and 25 April,
// repeating with the Easter cycle, and texts that hold exactly their pieces.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "easter/easter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Four bytes are needed for the year; shorter inputs are passed over.
  if (size < sizeof(std::int32_t)) return 0;
  std::int32_t year;
  // Copied rather than read through a cast pointer, as the input may not be aligned for a 32-bit
  // integer.
  std::memcpy(&year, data, sizeof year);
  // The bytes after the year, possibly none, serve as the typed text. The view carries its length,
  // so zero bytes inside it count too.
  const std::string_view year_text(reinterpret_cast<const char*>(data) + sizeof year,
                                   size - sizeof year);

  const easter::EasterDate easter = easter::EasterSunday(year);
  const bool in_window = (easter.month == 3 && easter.day >= 22 && easter.day <= 31) ||
                         (easter.month == 4 && easter.day >= 1 && easter.day <= 25);
  if (!in_window) std::abort();
  constexpr std::int64_t kCycle = easter::kEasterCycleYears;
  // Moves one cycle toward zero or across it, so the shifted year still fits in 32 bits:
  // 2,147,483,647 becomes 2,141,783,647, and -1 becomes 5,699,999.
  const std::int64_t shifted = std::int64_t{year} + (year < 0 ? kCycle : -kCycle);
  const easter::EasterDate again = easter::EasterSunday(static_cast<std::int32_t>(shifted));
  if (!(again == easter)) std::abort();

  const std::string day_text = easter::DayText(easter.day);
  if (day_text != "   Día  " + std::to_string(easter.day)) std::abort();
  const std::string month_text = easter::MonthText(easter.month);
  // The window check above leaves only months 3 and 4, so anything but 3 means April.
  if (month_text != (easter.month == 3 ? " de MARZO" : " de ABRIL")) std::abort();
  const std::string date_text = easter::CalendarDateText(easter.day, easter.month, year_text);
  const std::string head = std::to_string(easter.day) + "/" + std::to_string(easter.month) + "/";
  // A text shorter than the head also fails here, which keeps the substr below within range.
  if (date_text.compare(0, head.size(), head) != 0) std::abort();
  if (std::string_view(date_text).substr(head.size()) != year_text) std::abort();
  return 0;
}
