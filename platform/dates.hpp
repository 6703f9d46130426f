// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Dates, and the local clock that gives today's.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

// A calendar date (proleptic Gregorian).
using TDate = std::chrono::year_month_day;

// Today's date by the local clock.
TDate Date();

// The year of today's date.
int CurrentYear();

// For tests: today is the date given instead of the clock's, or the clock's again with nullopt.
void SetTodayForTesting(std::optional<TDate> today);

}  // namespace platform
