// Dates, and the local clock that gives today's.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

// A calendar date (proleptic Gregorian).
using TDate = std::chrono::year_month_day;

// A moment by the local clock.
using TLocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Today's date by the local clock.
TDate Date();

// The year of today's date.
int CurrentYear();

// Makes the clock stand at a fixed moment instead of the system's, or the system's again with
// nullopt. For tests; SetTodayForTesting stands it at noon of the day given.
void SetNowForTesting(std::optional<TLocalTime> now);
void SetTodayForTesting(std::optional<TDate> today);

}  // namespace platform
