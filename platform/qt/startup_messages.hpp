// Qt opens the display while the application object starts. Where it cannot, it says why in
// warnings, then ends with a fatal message whose advice ("Reinstalling the application may fix
// this problem") does not fit, and a core. The program instead says, in one line on stderr, that
// its window cannot be opened and Qt's reason, and ends with status 1, leaving no core.
#pragma once

#include <QString>

namespace platform {

// From its construction, before the application object's, Qt's messages are kept in memory. A
// fatal one ends the program as said above. Where QT_FATAL_WARNINGS makes a warning fatal, warnings
// are passed on at once, so that the one that ends the program is printed.
class StartupMessages {
 public:
  explicit StartupMessages(const QString& program_name);
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;

  // The application object stands. Without a screen to show a window on, the program ends as said
  // above; otherwise what was kept is printed as Qt would have printed it, and Qt's own handling
  // comes back.
  void ApplicationStarted();
};

}  // namespace platform
