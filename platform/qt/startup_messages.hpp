// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// From its construction until ApplicationStarted(), Qt's messages go on to Qt's own handler as
// they come, save the fatal one that ends a start without a window: that one becomes the
// program's own line, and status 1.
class StartupMessages {
 public:
  explicit StartupMessages(const QString& program_name);
  Q_DISABLE_COPY_MOVE(StartupMessages)

  void ApplicationStarted();
};

}  // namespace platform
