// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// How screen readers see the program's calendar.
#pragma once

namespace platform {

class MonthCalendarWidget;

// Qt's accessible calendar (QAccessibleCalendarWidget, in every Qt 6 up to 6.11) tells screen
// readers of two parts only, its bar and its table of days, so the line of today added under them
// is drawn but never reached. The program's calendar is told instead as Qt's plain accessible
// widget in the calendar's role, whose parts are all of the calendar's child widgets: the bar, the
// table and the line of today, in the order they were made; the bar is put first, where Qt has it.
void TellScreenReadersOfEveryPart(MonthCalendarWidget& calendar);

}  // namespace platform
