// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/startup_messages.hpp"

#include <fcntl.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QString program;
QtMessageHandler qt_handler = nullptr;

// Qt's X connection takes the lowest free descriptor, where a closed stderr would be.
void KeepTheStandardStreamsOpen() {
  for (int stream = 0; stream <= 2; ++stream) {
    if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
      (void)open("/dev/null", O_RDWR);  // NOLINT(android-cloexec-open): stays for what runs next
    }
  }
}

// Qt's advice to reinstall does not fit a display that is missing: it is left out.
[[noreturn]] void CannotOpenTheWindow(QString reason) {
  static const QRegularExpression advice(QStringLiteral("Reinstalling the application[^.]*\\."));
  reason = reason.remove(advice).simplified();
  if (reason.isEmpty()) {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    reason = QStringLiteral("Qt gave no reason (platform \"%1\")").arg(asked);
  }
  std::fprintf(stderr, "%s: cannot open the window: %s\n", qUtf8Printable(program),
               qUtf8Printable(reason));
  std::_Exit(1);  // no abort: this is no crash, and leaves no core
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) CannotOpenTheWindow(text);
  // A tail call, so that a %{backtrace} in QT_MESSAGE_PATTERN starts where Qt's own does.
  qt_handler(type, context, text);
}

}  // namespace

void PassOnStartupMessages(const QString& program_name) {
  KeepTheStandardStreamsOpen();
  program = program_name;
  qt_handler = qInstallMessageHandler(PassOn);
}

void StartupOver() {
  if (QGuiApplication::primaryScreen() == nullptr) {
    CannotOpenTheWindow(
        QStringLiteral("Qt's \"%1\" platform has no screen").arg(QGuiApplication::platformName()));
  }
  qInstallMessageHandler(qt_handler);
}

}  // namespace platform
