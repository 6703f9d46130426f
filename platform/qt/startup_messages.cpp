#include "platform/qt/startup_messages.hpp"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

std::mutex mutex;  // Qt calls the handler from any thread
bool starting = false;
QString program;
QStringList lines;    // what Qt's own handler would print, categories included
QStringList reasons;  // Qt's warnings, each on one line
QtMessageHandler qt_handler = nullptr;

void Print(const QStringList& printed) {
  for (const QString& line : printed)
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// Qt's warnings on the way, then the first line of its last word, unless that is only its general
// advice ("Reinstalling the application may fix this problem").
[[noreturn]] void CannotOpenTheWindow(const QString& last_word) {
  const QString last = last_word.section(QLatin1Char('\n'), 0, 0).simplified();
  if (!last.contains(QLatin1String("Reinstalling the application"))) reasons << last;
  std::fprintf(stderr, "%s: cannot open the window: %s\n", qUtf8Printable(program),
               qUtf8Printable(reasons.join(QStringLiteral("; "))));
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool fatal_warning = (type == QtWarningMsg || type == QtCriticalMsg) &&
                             !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
  QStringList earlier;
  {
    const std::lock_guard lock(mutex);
    if (starting && type == QtFatalMsg) CannotOpenTheWindow(text);
    if (starting && !fatal_warning) {
      if (type != QtDebugMsg && type != QtInfoMsg) reasons << text.simplified();
      lines << qFormatLogMessage(type, context, text);
      return;
    }
    earlier.swap(lines);
  }
  Print(earlier);
  qt_handler(type, context, text);
}

}  // namespace

StartupMessages::StartupMessages(const QString& program_name) {
  const std::lock_guard lock(mutex);
  program = program_name;
  starting = true;
  qt_handler = qInstallMessageHandler(Keep);
}

void StartupMessages::ApplicationStarted() {
  QStringList kept;
  {
    const std::lock_guard lock(mutex);
    if (QGuiApplication::primaryScreen() == nullptr) {
      CannotOpenTheWindow(QStringLiteral("Qt's \"%1\" platform has no screen")
                              .arg(QGuiApplication::platformName()));
    }
    starting = false;
    kept.swap(lines);
    reasons.clear();
    qInstallMessageHandler(qt_handler);
  }
  Print(kept);
}

}  // namespace platform
