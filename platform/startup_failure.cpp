/*
 * Catches Qt's messages from construction until Started(), and turns a fatal one into a single
 * line on stderr followed by exit status 1. The constructor installs Watch as Qt's message
 * handler; Watch stores ordinary messages and, on a fatal one, has WhyNoWindow work out the cause
 * from all the stored text and the display variables. If no fatal message comes, Started() puts
 * the former handler back and replays what was held. Qt's handler is a plain function without user
 * data, so the state lives in file-level variables and serves one watch at a time.
 */
#include "platform/startup_failure.hpp"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QString program;
QStringList held_back;
QtMessageHandler qt_handler = nullptr;
bool watching = false;

// An unset variable and an empty one both come back empty, so callers need only isEmpty().
QString Environment(const char* name) {
  return qEnvironmentVariable(name);
}

// Debian ships Qt's platform plugins with libqt6gui6, except Wayland's.
QString DebianPackageOf(const QString& plugin) {
  // Matching the prefix also covers variants such as "wayland-egl". A plugin found in neither
  // branch yields an empty string, and the caller then leaves out the package hint.
  if (plugin.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
  static const QStringList kInLibQtGui{
      QStringLiteral("xcb"),   QStringLiteral("offscreen"),   QStringLiteral("minimal"),
      QStringLiteral("eglfs"), QStringLiteral("minimalegl"),  QStringLiteral("linuxfb"),
      QStringLiteral("vnc"),   QStringLiteral("vkkhrdisplay")};
  return kInLibQtGui.contains(plugin) ? QStringLiteral("libqt6gui6") : QString();
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    held_back << message;
    return;
  }
  const QString line =
      program + QStringLiteral(": cannot open the window: ") + WhyNoWindow(message, held_back);
  std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  // _Exit() runs no destructors or exit handlers and need not flush streams, so the line is
  // flushed first.
  std::fflush(stderr);
  (void)context;
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

}  // namespace

QString WhyNoWindow(const QString& fatal_message, const QStringList& earlier_messages) {
  // Qt names the plugin it tried in a message before the fatal one: "Could not find the Qt platform
  // plugin "wayland" in ...", or "Could not load ... even though it was found".
  const QString said = (earlier_messages + QStringList{fatal_message}).join(QLatin1Char('\n'));
  static const QRegularExpression kPlugin(QStringLiteral("platform plugin \"([^\"]*)\""));
  // The first plugin named wins, and earlier messages are joined ahead of the fatal one.
  const QString plugin = kPlugin.match(said).captured(1);
  const bool wayland = plugin.startsWith(QLatin1String("wayland"));
  if (said.contains(QLatin1String("could not find the Qt platform plugin"), Qt::CaseInsensitive)) {
    const QString missing = QStringLiteral("Qt's \"%1\" platform plugin is missing").arg(plugin);
    const QString package = DebianPackageOf(plugin);
    if (package.isEmpty()) return missing;
    return missing + QStringLiteral(" (the Debian package %1 provides it)").arg(package);
  }
  const QString x_display = Environment("DISPLAY");
  const QString wayland_display = Environment("WAYLAND_DISPLAY");
  if (x_display.isEmpty() && wayland_display.isEmpty()) {
    return QStringLiteral("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (wayland) {
    // Reached when only DISPLAY is set; wayland-0 is the name Wayland clients try by default.
    const QString name = wayland_display.isEmpty() ? QStringLiteral("wayland-0") : wayland_display;
    return QStringLiteral("the Wayland display \"%1\" refused the connection").arg(name);
  }
  if (plugin == QLatin1String("xcb")) {
    if (x_display.isEmpty()) return QStringLiteral("DISPLAY is not set");
    return QStringLiteral("the X display \"%1\" refused the connection").arg(x_display);
  }
  return QStringLiteral("Qt's \"%1\" platform plugin could not start").arg(plugin);
}

StartupFailureWatch::StartupFailureWatch(const QString& program_name) {
  program = program_name;
  held_back.clear();
  qt_handler = qInstallMessageHandler(Watch);
  watching = true;
}

StartupFailureWatch::~StartupFailureWatch() {
  Started();
}

void StartupFailureWatch::Started() {
  if (!watching) return;
  // Cleared first, so the destructor's call after an explicit Started() does nothing.
  watching = false;
  // Restored before the replay, so a message logged meanwhile cannot be appended to the list being
  // walked.
  qInstallMessageHandler(qt_handler);
  for (const QString& message : std::as_const(held_back)) {
    if (qt_handler != nullptr) {
      // Only the text was stored, so each message goes on as a warning with an empty context.
      qt_handler(QtWarningMsg, QMessageLogContext(), message);
    } else {
      std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
  }
  held_back.clear();
}

}  // namespace platform
