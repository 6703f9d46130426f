// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Today, as a test gives it to the program: this process's clock stands at noon of the day given,
// as faketime stands a real window's; only the clock is faked, and Qt's timers keep theirs.
#pragma once

#include <chrono>
#include <optional>

// The day given, or the clock's own again with nullopt.
void SetToday(std::optional<std::chrono::year_month_day> today);
