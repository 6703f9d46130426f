// Qt opens the display while the application object starts, and the window's first show needs a
// screen. Without them it aborts with a page of advice that does not fit ("Reinstalling the
// application may fix this problem"), or worse; the program says instead, in one line on stderr,
// why its window cannot be opened and what to do, and ends with status 1, leaving no core.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

// Watches from its construction, before the application object, until the window is shown. Qt's
// messages are held back meanwhile (and what libraries write to stderr); a fatal one, or a
// platform that started without a screen, ends the program as said above.
class StartupFailureWatch {
 public:
  explicit StartupFailureWatch(const QString& program_name);
  ~StartupFailureWatch();
  StartupFailureWatch(const StartupFailureWatch&) = delete;
  StartupFailureWatch& operator=(const StartupFailureWatch&) = delete;

  // The application object is up: a platform with no screen to show a window on fails here.
  void ApplicationStarted();
  // A window is shown: what the watch at work held back is passed on, unless it was about
  // platforms Qt tried before the one that started, and Qt's own handling comes back.
  static void WindowShown();

 private:
  static void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message);
  [[noreturn]] void Fail(const QString& why) const;
  void End();

  static StartupFailureWatch* watching_;  // the watch at work, if any

  QString program_;
  QStringList held_back_;
  QtMessageHandler qt_handler_ = nullptr;
  int stderr_ = -1;   // the real stderr, while what is written there is held back
  int held_fd_ = -1;  // where it goes meanwhile
};

// Why the window cannot be opened, and what to do, in one line without the program's name: from
// the platform asked for (QT_QPA_PLATFORM, or Qt's choice), whether its plugin and its display are
// there, and Qt's own words where nothing else tells.
//   qt_reason: what Qt said of the failure, the fatal message last.
//   no_screen: the platform started, but has no screen.
QString WhyNoWindow(const QString& platform, const QStringList& qt_reason, bool no_screen);

}  // namespace platform
