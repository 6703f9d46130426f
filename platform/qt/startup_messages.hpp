// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// From here until StartupOver(), Qt's messages go on to Qt's own handler as they come, save the
// fatal one that ends a start without a window: that one becomes the program's own line, and
// status 1.
void PassOnStartupMessages(const QString& program_name);
void StartupOver();

}  // namespace platform
