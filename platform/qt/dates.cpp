// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/dates.hpp"

#include <QDate>

#include "platform/qt/qt_conversions.hpp"

namespace platform {

TDate Date() {
  return FromQDate(QDate::currentDate());
}

int CurrentYear() {
  return static_cast<int>(Date().year());
}

}  // namespace platform
