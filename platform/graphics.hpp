// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Colours and fonts, as a form definition gives them.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A colour: either a plain red-green-blue value (red in the lowest byte) or, with the top bit set,
// one of the desktop's own colours, which follow the user's theme.
enum TColor : std::uint32_t {
  clRed = 0x0000FF,
  clWindowText = 0x80000008,
  clBtnFace = 0x8000000F,
};

enum TFontStyle : std::uint8_t {
  fsRegular = 0,
  fsBold = 1,
};

struct TFont {
  std::string_view Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels at 96 dots per inch
  TFontStyle Style = fsRegular;
  TColor Color = clWindowText;
};

}  // namespace platform
