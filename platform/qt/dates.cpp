// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/dates.hpp"

#include <QDate>

#include "platform/qt/qt_conversions.hpp"

namespace platform {

namespace {

// While this is empty, Date asks the system clock afresh on each call.
std::optional<TDate> fixed_today;

}  // namespace

TDate Date() {
  return fixed_today ? *fixed_today : FromQDate(QDate::currentDate());
}

int CurrentYear() {
  return static_cast<int>(Date().year());
}

// Passing nullopt brings the real date back; CurrentYear follows, since it goes through Date.
void SetTodayForTesting(std::optional<TDate> today) {
  fixed_today = today;
}

}  // namespace platform
