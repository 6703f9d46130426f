// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Qt opens the display while the application object starts. Where it cannot, it says why in
// warnings and infos, then ends with a fatal message whose advice ("Reinstalling the application
// may fix this problem") does not fit, and a core. The program instead prints what else Qt said and
// what the user asked Qt to tell (QT_DEBUG_PLUGINS, debug categories) as Qt would, then says in one
// line that its window cannot be opened, with the words of Qt's platform categories and Qt's last
// word, and ends with status 1, leaving no core.
#pragma once

#include <QString>

namespace platform {

// Keeps Qt's messages in memory from its construction, before the application object's. Where
// QT_FATAL_WARNINGS, read as Qt reads it, makes warnings fatal, they pass on at once, so that the
// one that ends the program is printed.
class StartupMessages {
 public:
  explicit StartupMessages(const QString& program_name);
  Q_DISABLE_COPY_MOVE(StartupMessages)

  // The application object stands: without a screen the program ends as said above; otherwise
  // what was kept is printed as Qt would have printed it, and Qt's own handling comes back, before
  // the command line is answered.
  void ApplicationStarted();
};

}  // namespace platform
