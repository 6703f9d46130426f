// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/accessible_calendar.hpp"

#include <QAccessibleWidget>

#include "platform/qt/month_calendar_widget.hpp"

namespace platform {

namespace {

QAccessibleInterface* EveryPartOfTheCalendar(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(MonthCalendarWidget::staticMetaObject.className()))
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
}

}  // namespace

void TellScreenReadersOfEveryPart(MonthCalendarWidget& calendar) {
  static const bool installed = [] {
    QAccessible::installFactory(EveryPartOfTheCalendar);
    return true;
  }();
  (void)installed;
  // The object name is Qt's, checked by a test.
  if (auto* bar = calendar.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
    bar->lower();
  }
}

}  // namespace platform
