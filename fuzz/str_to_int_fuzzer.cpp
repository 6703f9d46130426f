// Any text through StrToInt: it either gives the number a plain reading of the text gives, or
// fails with the message that quotes the text as typed.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/conversions.hpp"

namespace {

// A second reading: blanks, one sign, then the digits handed to std::from_chars.
std::optional<std::int32_t> PlainReading(const std::string& text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string::npos) return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  if (pos == text.size() || text[pos] < '0' || text[pos] > '9') return std::nullopt;
  std::string digits = text.substr(pos);
  if (negative) digits.insert(0, "-");
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = PlainReading(text);
  std::int32_t value = 0;
  try {
    value = platform::StrToInt(text);
  } catch (const platform::EConvertError& failure) {
    if (expected) std::abort();
    if (failure.Message() != "'" + text + "' is not a valid integer value") std::abort();
    return 0;
  }
  if (!expected || *expected != value) std::abort();
  if (platform::StrToInt(platform::IntToStr(value)) != value) std::abort();
  return 0;
}
