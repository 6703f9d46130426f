// Any text through StrToDate, in every order and with several separators: it gives an existing
// date of the years 1 to 9999 that reads back the same once written out, or fails with the message
// that quotes the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/conversions.hpp"

namespace {

using platform::TDateOrder;

std::string Written(platform::TDate date, const platform::TFormatSettings& settings) {
  const std::string year = std::to_string(static_cast<int>(date.year()));
  const std::string month = std::to_string(static_cast<unsigned>(date.month()));
  const std::string day = std::to_string(static_cast<unsigned>(date.day()));
  const std::string sep(1, settings.DateSeparator);
  switch (settings.DateOrder) {
    case TDateOrder::DayMonthYear:
      return day + sep + month + sep + year;
    case TDateOrder::MonthDayYear:
      return month + sep + day + sep + year;
    case TDateOrder::YearMonthDay:
      return year + sep + month + sep + day;
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr TDateOrder kOrders[] = {TDateOrder::DayMonthYear, TDateOrder::MonthDayYear,
                                    TDateOrder::YearMonthDay};
  constexpr char kSeparators[] = {'/', '.', '-', ' '};
  const platform::TFormatSettings settings{kOrders[data[0] % 3], kSeparators[(data[0] / 3) % 4]};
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
  if (platform::StrToDate(Written(date, settings), settings) != date) std::abort();
  return 0;
}
