// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/startup_messages.hpp"

#include <fcntl.h>

#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

std::mutex mutex;  // Qt calls the handler from any thread
bool starting = false;
QString program;
QStringList lines;    // what Qt's own handler would print, categories included
QStringList others;   // those of them not about the platform
QStringList reasons;  // what Qt said about its platform, each on one line
QtMessageHandler qt_handler = nullptr;

// Qt's X connection, like any file it opens, takes the lowest free descriptor: where the program
// was started with stdin, stdout or stderr closed, what is printed later would go into it.
void KeepTheStandardStreamsOpen() {
  for (int stream = 0; stream <= 2; ++stream) {
    if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
      (void)open("/dev/null", O_RDWR);  // NOLINT(android-cloexec-open): stays for what runs next
    }
  }
}

// The platform's words: its plugin's categories (qt.qpa.*). What plugins say with no category
// ("Opened display 0x...", "Failed to open framebuffer") is printed as Qt prints it, before the
// reason: Qt's last word says what failed.
bool AboutThePlatform(QtMsgType type, const QMessageLogContext& context) {
  return type != QtDebugMsg && context.category != nullptr &&
         QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"));
}

// Whether Qt makes warnings fatal, as it reads QT_FATAL_WARNINGS: a count of the warnings to let
// pass before the fatal one, 0 for none (so not fatal at all); anything that is no number, as 1.
bool WarningsMayBeFatal() {
  const QString value = qEnvironmentVariable("QT_FATAL_WARNINGS");
  if (value.isEmpty()) return false;
  bool is_number = false;
  const int count = value.toInt(&is_number, 0);
  return !is_number || count != 0;
}

void Print(const QStringList& printed) {
  for (const QString& line : printed)
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// What Qt printed on the way, as it would have; then one line: Qt's words about the platform and
// its last word, less its general advice ("Reinstalling the application may fix this problem"),
// or where it gave none, the platform asked for.
[[noreturn]] void CannotOpenTheWindow(const QString& last_word) {
  for (const QString& line : last_word.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (!line.contains(QLatin1String("Reinstalling the application"))) reasons << line.simplified();
  }
  reasons.removeAll(QString());
  if (reasons.isEmpty()) {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    reasons << QStringLiteral("Qt gave no reason (platform \"%1\")").arg(asked);
  }
  Print(others);
  std::fprintf(stderr, "%s: cannot open the window: %s\n", qUtf8Printable(program),
               qUtf8Printable(reasons.join(QStringLiteral("; "))));
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  static const bool warnings_may_be_fatal = WarningsMayBeFatal();
  const bool fatal_warning =
      (type == QtWarningMsg || type == QtCriticalMsg) && warnings_may_be_fatal;
  QStringList earlier;
  {
    const std::lock_guard lock(mutex);
    if (starting && type == QtFatalMsg) CannotOpenTheWindow(text);
    if (starting) {
      const bool about_the_platform = AboutThePlatform(type, context);
      if (about_the_platform) reasons << text.simplified();
      if (!fatal_warning) {
        lines << qFormatLogMessage(type, context, text);
        if (!about_the_platform) others << lines.back();
        return;
      }
    }
    earlier.swap(lines);
    others.clear();
  }
  Print(earlier);
  qt_handler(type, context, text);
}

}  // namespace

StartupMessages::StartupMessages(const QString& program_name) {
  KeepTheStandardStreamsOpen();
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
    others.clear();
    reasons.clear();
    qInstallMessageHandler(qt_handler);
  }
  Print(kept);
}

}  // namespace platform
