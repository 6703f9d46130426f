// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Dates, and the local clock that gives today's.
#pragma once

#include <chrono>

namespace platform {

// A calendar date (proleptic Gregorian).
using TDate = std::chrono::year_month_day;

// Today's date by the local clock.
TDate Date();

// The year of today's date.
int CurrentYear();

}  // namespace platform
