// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Any text through StrToDate, in every order and with several separators: it gives an existing
// date of the years 1 to 9999 that reads back the same once written out, or fails with the message
// that quotes the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/conversions.hpp"

namespace {

// Short-date formats with each order of the three numbers, the first letter deciding.
enum Order { kDayFirst, kMonthFirst, kYearFirst };
constexpr const char* kFormats[] = {"d/M/yy", "M/d/yyyy", "yyyy-MM-dd"};

std::string Written(platform::TDate date, Order order, char separator) {
  const std::string year = std::to_string(static_cast<int>(date.year()));
  const std::string month = std::to_string(static_cast<unsigned>(date.month()));
  const std::string day = std::to_string(static_cast<unsigned>(date.day()));
  const std::string sep(1, separator);
  switch (order) {
    case kDayFirst:
      return day + sep + month + sep + year;
    case kMonthFirst:
      return month + sep + day + sep + year;
    case kYearFirst:
      return year + sep + month + sep + day;
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr char kSeparators[] = {'/', '.', '-', ' '};
  const auto order = static_cast<Order>(data[0] % 3);
  const platform::TFormatSettings settings{kFormats[order], kSeparators[(data[0] / 3) % 4]};
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  platform::TDate date;
  try {
    date = platform::StrToDate(text, settings);
  } catch (const platform::EConvertError& failure) {
    if (failure.Message() != "'" + text + "' is not a valid date") std::abort();
    return 0;
  }
  const int year = static_cast<int>(date.year());
  if (!date.ok() || year < 1 || year > 9999) std::abort();
  const std::string written = Written(date, order, settings.DateSeparator);
  if (platform::StrToDate(written, settings) != date) std::abort();
  return 0;
}
