#include "platform/qt/day_start.hpp"

#include <QTimeZone>

namespace platform {

QDateTime StartOfNextDay(const QDateTime& now) {
  // A zone skips a day at the most; a week is far beyond any rule there has been.
  constexpr int kDaysToLookAhead = 7;
  for (int ahead = 1; ahead <= kDaysToLookAhead; ++ahead) {
    QDateTime start = now.date().addDays(ahead).startOfDay(now.timeZone());
    if (start.isValid() && start > now) return start;
  }
  constexpr qint64 kAnHour = 3600;  // seconds
  return now.addSecs(kAnHour);      // no rule known to Qt: look again in an hour
}

}  // namespace platform
