#include "easter/result_texts.hpp"

namespace easter {

namespace {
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
      return {};
  }
}

std::string DayText(std::int32_t day) {
  std::string text{kDayPrefix};
  text += std::to_string(day);
  return text;
}

std::string MonthText(std::int32_t month) {
  std::string text{kMonthPrefix};
  text += MonthName(month);
  return text;
}

std::string CalendarDateText(std::int32_t day, std::int32_t month, std::string_view year_text) {
  std::string text = std::to_string(day);
  text += kCalendarDateSeparator;
  text += std::to_string(month);
  text += kCalendarDateSeparator;
  text += year_text;
  return text;
}

}  // namespace easter
