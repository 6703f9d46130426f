#include "platform/conversions.hpp"

#include <array>
#include <limits>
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

  // A number of at least one digit; its digits are read only while its value is below 1000.
  std::optional<int> Number() {
    SkipBlanks();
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
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ')
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) throw NotAnInteger(text);
  // The magnitude may reach 2^31 for the smallest value; beyond that the text is out of range.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) throw NotAnInteger(text);
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kLimit) throw NotAnInteger(text);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) throw NotAnInteger(text);
  return static_cast<std::int32_t>(value);
}

TDate StrToDate(const String& text, const TFormatSettings& settings) {
  DateTextReader reader(text);
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<int> number = reader.Number();
    if (!number) throw NotADate(text);
    numbers[i] = *number;
    reader.SkipBlanks();
    const bool separated = reader.Take(settings.DateSeparator);
    if (i + 1 < numbers.size() && !separated) throw NotADate(text);
  }
  reader.SkipBlanks();
  if (!reader.AtEnd()) throw NotADate(text);

  int year = 0, month = 0, day = 0;
  switch (settings.DateOrder) {
    case TDateOrder::DayMonthYear:
      day = numbers[0], month = numbers[1], year = numbers[2];
      break;
    case TDateOrder::MonthDayYear:
      month = numbers[0], day = numbers[1], year = numbers[2];
      break;
    case TDateOrder::YearMonthDay:
      year = numbers[0], month = numbers[1], day = numbers[2];
      break;
  }
  const TDate date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                   std::chrono::day{static_cast<unsigned>(day)}};
  if (year < 1 || year > 9999 || !date.ok()) throw NotADate(text);
  return date;
}

}  // namespace platform
