// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Any text through StrToInt: it either gives the number an independent reading of the text gives,
// or fails with the message that quotes the text as typed.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/conversions.hpp"

namespace {

// A second reading, digit by digit: blanks, one sign, then decimal digits to the end, with the
// magnitude kept in 64 bits and checked against the 32-bit range as it grows.
std::optional<std::int32_t> DigitByDigit(const std::string& text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string::npos) return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  if (pos == text.size()) return std::nullopt;
  constexpr std::int64_t kLargestMagnitude =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (text[pos] < '0' || text[pos] > '9') return std::nullopt;
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kLargestMagnitude) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = DigitByDigit(text);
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
