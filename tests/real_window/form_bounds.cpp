// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Prints where the form definition places the main window and how large it makes it, frame
// included, as "LEFT TOP WIDTH HEIGHT": the real-window test reads the design from here.
#include <cstdio>

#include "ui/Unit1_form.hpp"

int main() {
  const platform::TBounds& bounds = Form1Definition().Properties.Bounds;
  std::printf("%d %d %d %d\n", bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}
