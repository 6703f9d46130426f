// Where the local day begins, by Qt, which knows the time zones' rules.
#pragma once

#include <QDateTime>

namespace platform {

// The moment the next day begins, in the time zone of `now`: midnight, or later where the clocks
// change at midnight that night. A day the zone skips altogether (Samoa's 30 December 2011) has no
// beginning, so the next day that has one is taken.
QDateTime StartOfNextDay(const QDateTime& now);

}  // namespace platform
