// Qt opens the display while the application object starts. Where it cannot, it says why in
// warnings, then ends with a fatal message whose advice ("Reinstalling the application may fix
// this problem") does not fit, and a core. The program instead says, in one line on stderr, that
// its window cannot be opened and Qt's reason, and ends with status 1, leaving no core.
#pragma once

#include <QString>

namespace platform {

// Keeps Qt's messages in memory from its construction, before the application object's. Where
// QT_FATAL_WARNINGS makes a warning fatal, warnings pass on at once, so that the one that ends the
// program is printed.
class StartupMessages {
 public:
  explicit StartupMessages(const QString& program_name);
  Q_DISABLE_COPY_MOVE(StartupMessages)

  // The application object stands: without a screen the program ends as said above; otherwise
  // what was kept is printed as Qt would have printed it, and Qt's own handling comes back.
  void ApplicationStarted();
};

}  // namespace platform
