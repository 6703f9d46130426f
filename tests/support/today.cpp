// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "today.hpp"

#include <dlfcn.h>
#include <sys/time.h>

#include <atomic>
#include <ctime>

namespace {

// The wall clock's faked second, or 0 for the clock's own.
std::atomic<std::time_t> faked_second{0};

}  // namespace

void SetToday(std::optional<std::chrono::year_month_day> today) {
  if (!today) {
    faked_second = 0;
    return;
  }
  std::tm noon{};
  noon.tm_year = static_cast<int>(today->year()) - 1900;
  noon.tm_mon = static_cast<int>(static_cast<unsigned>(today->month())) - 1;
  noon.tm_mday = static_cast<int>(static_cast<unsigned>(today->day()));
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  faked_second = std::mktime(&noon);
}

// The C library's wall clock, which Qt reads for today's date (by gettimeofday, clock_gettime or
// time, as its version reads it), in this program before the library's own; every other clock (the
// monotonic one of Qt's timers) is the library's.
template <class Function>
Function LibraryOwn(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
  static const auto library_own = LibraryOwn<int (*)(clockid_t, timespec*)>("clock_gettime");
  const std::time_t second = faked_second;
  if (second == 0 || (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE)) {
    return library_own(clock, time);
  }
  *time = timespec{second, 0};
  return 0;
}

extern "C" int gettimeofday(timeval* time, void* zone) noexcept {
  static const auto library_own = LibraryOwn<int (*)(timeval*, void*)>("gettimeofday");
  const std::time_t second = faked_second;
  if (second == 0) return library_own(time, zone);
  *time = timeval{second, 0};
  return 0;
}

extern "C" std::time_t time(std::time_t* second) noexcept {
  static const auto library_own = LibraryOwn<std::time_t (*)(std::time_t*)>("time");
  const std::time_t faked = faked_second;
  if (faked == 0) return library_own(second);
  if (second != nullptr) *second = faked;
  return faked;
}
