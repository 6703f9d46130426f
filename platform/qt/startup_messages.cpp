#include "platform/qt/startup_messages.hpp"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// A message, and the line Qt's own handler would print for it (its category included).
struct Kept {
  QtMsgType type;
  QString text, line;
};

std::mutex mutex;  // Qt calls the handler from any thread
bool starting = false;
std::vector<Kept> kept;
QString program;
QtMessageHandler qt_handler = nullptr;

void Print(const std::vector<Kept>& messages) {
  for (const Kept& message : messages)
    std::fprintf(stderr, "%s\n", qUtf8Printable(message.line));
}

// Qt's words on the way, on one line: its warnings, then the first line of its last word, unless
// that is only its general advice ("Reinstalling the application may fix this problem").
[[noreturn]] void CannotOpenTheWindow(const QString& last_word) {
  QStringList said;
  for (const Kept& message : kept) {
    if (message.type != QtDebugMsg && message.type != QtInfoMsg) said << message.text.simplified();
  }
  const QString last = last_word.section(QLatin1Char('\n'), 0, 0).simplified();
  if (!last.contains(QLatin1String("Reinstalling the application"))) said << last;
  std::fprintf(stderr, "%s: cannot open the window: %s\n", qUtf8Printable(program),
               qUtf8Printable(said.join(QStringLiteral("; "))));
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool fatal_warning = (type == QtWarningMsg || type == QtCriticalMsg) &&
                             !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
  std::vector<Kept> earlier;
  {
    const std::lock_guard lock(mutex);
    if (starting && type == QtFatalMsg) CannotOpenTheWindow(text);
    if (starting && !fatal_warning) {
      return kept.push_back({type, text, qFormatLogMessage(type, context, text)});
    }
    earlier.swap(kept);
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
  std::vector<Kept> said;
  {
    const std::lock_guard lock(mutex);
    if (QGuiApplication::primaryScreen() == nullptr) {
      CannotOpenTheWindow(QStringLiteral("Qt's \"%1\" platform has no screen")
                              .arg(QGuiApplication::platformName()));
    }
    starting = false;
    said.swap(kept);
    qInstallMessageHandler(qt_handler);
  }
  Print(said);
}

}  // namespace platform
