// Qt opens the display while the application object starts. Without a usable one it aborts with a
// page of advice that does not fit ("Reinstalling the application may fix this problem"); the
// program says instead, in one line on stderr, why its window cannot be opened, and ends with
// status 1.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

// Watches Qt's messages from its construction until Started(): those about the display are held
// back, and a fatal one ends the program as said above.
class StartupFailureWatch {
 public:
  explicit StartupFailureWatch(const QString& program_name);
  ~StartupFailureWatch();
  StartupFailureWatch(const StartupFailureWatch&) = delete;
  StartupFailureWatch& operator=(const StartupFailureWatch&) = delete;

  // Qt is up: the messages held back are passed on, and Qt's own handling comes back.
  void Started();

 private:
  static void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message);
  static StartupFailureWatch* watching_;  // the watch at work, if any

  QString program_;
  QStringList held_back_;
  QtMessageHandler qt_handler_ = nullptr;
};

// Why the window cannot be opened, from Qt's fatal message, the messages before it and the
// environment; without the program's name.
QString WhyNoWindow(const QString& fatal_message, const QStringList& earlier_messages);

}  // namespace platform
