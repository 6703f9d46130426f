#include "platform/dates.hpp"

#include <QDateTime>

#include "platform/qt/qt_conversions.hpp"

namespace platform {

namespace {

using namespace std::chrono;

std::optional<TLocalTime> fixed_now;

}  // namespace

TDate Date() {
  if (fixed_now) return TDate{floor<days>(*fixed_now)};
  return FromQDate(QDate::currentDate());
}

int CurrentYear() {
  return static_cast<int>(Date().year());
}

void SetNowForTesting(std::optional<TLocalTime> now) {
  fixed_now = now;
}

void SetTodayForTesting(std::optional<TDate> today) {
  if (!today) return SetNowForTesting(std::nullopt);
  SetNowForTesting(local_days{*today} + hours{12});
}

}  // namespace platform
