// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/conversions.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Messages take the text by plain concatenation: what the user typed is never a format.
EConvertError NotAnInteger(const String& text) {
  return EConvertError("'" + text + "' is not a valid integer value");
}

EConvertError NotADate(const String& text) {
  return EConvertError("'" + text + "' is not a valid date");
}

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

DateOrder DateOrderOf(std::string_view short_date_format) {
  const std::size_t first = short_date_format.find_first_of("dDmMyY");
  if (first == std::string_view::npos) return DateOrder::MonthDayYear;
  switch (std::tolower(static_cast<unsigned char>(short_date_format[first]))) {
    case 'd':
      return DateOrder::DayMonthYear;
    case 'y':
      return DateOrder::YearMonthDay;
    default:
      return DateOrder::MonthDayYear;
  }
}

// Walks through a date text, one piece at a time.
class DateTextReader {
 public:
  explicit DateTextReader(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ')
      ++pos_;
  }

  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // A number of at least one digit; its digits are read only while its value is below 1000. Where
  // a plus sign is allowed, one may stand right before the digits, as StrToInt reads it.
  std::optional<int> Number(bool plus_allowed) {
    SkipBlanks();
    if (plus_allowed) Take('+');
    if (pos_ == text_.size() || !IsDigit(text_[pos_])) return std::nullopt;
    int value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && value < 1000) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return value;
  }

  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

String IntToStr(std::int32_t value) {
  return std::to_string(value);
}

std::int32_t StrToInt(const String& text) {
  const char* first = text.data() + std::min(text.find_first_not_of(' '), text.size());
  const char* const last = text.data() + text.size();
  // std::from_chars reads a minus sign itself, but no plus sign: that one is passed over here, and
  // must be followed by a digit (so that "+-1" stays refused).
  if (first != last && *first == '+') {
    ++first;
    if (first == last || !IsDigit(*first)) throw NotAnInteger(text);
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) throw NotAnInteger(text);
  return value;
}

TDate StrToDate(const String& text, const TFormatSettings& settings) {
  const DateOrder order = DateOrderOf(settings.ShortDateFormat);
  // The year is written as a year box holds it: with a plus sign, if the user typed one.
  const std::size_t year_at = order == DateOrder::YearMonthDay ? 0 : 2;
  DateTextReader reader(text);
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<int> number = reader.Number(/*plus_allowed=*/i == year_at);
    if (!number) throw NotADate(text);
    numbers[i] = *number;
    reader.SkipBlanks();
    const bool separated = reader.Take(settings.DateSeparator);
    if (i + 1 < numbers.size() && !separated) throw NotADate(text);
  }
  reader.SkipBlanks();
  if (!reader.AtEnd()) throw NotADate(text);

  int year = 0, month = 0, day = 0;
  switch (order) {
    case DateOrder::DayMonthYear:
      day = numbers[0], month = numbers[1], year = numbers[2];
      break;
    case DateOrder::MonthDayYear:
      month = numbers[0], day = numbers[1], year = numbers[2];
      break;
    case DateOrder::YearMonthDay:
      year = numbers[0], month = numbers[1], day = numbers[2];
      break;
  }
  const TDate date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                   std::chrono::day{static_cast<unsigned>(day)}};
  if (year < 1 || year > 9999 || !date.ok()) throw NotADate(text);
  return date;
}

}  // namespace platform
