#include "platform/qt/startup_failure.hpp"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QString Environment(const char* name) {
  return qEnvironmentVariable(name);
}

// Debian ships Qt's platform plugins with libqt6gui6, except Wayland's.
QString DebianPackageOf(const QString& plugin) {
  if (plugin.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
  static const QStringList kInLibQtGui{
      QStringLiteral("xcb"),   QStringLiteral("offscreen"),   QStringLiteral("minimal"),
      QStringLiteral("eglfs"), QStringLiteral("minimalegl"),  QStringLiteral("linuxfb"),
      QStringLiteral("vnc"),   QStringLiteral("vkkhrdisplay")};
  return kInLibQtGui.contains(plugin) ? QStringLiteral("libqt6gui6") : QString();
}

}  // namespace

QString WhyNoWindow(const QString& fatal_message, const QStringList& earlier_messages) {
  // Qt names the plugin it tried in a message before the fatal one: "Could not find the Qt platform
  // plugin "wayland" in ...", or "Could not load ... even though it was found".
  const QString said = (earlier_messages + QStringList{fatal_message}).join(QLatin1Char('\n'));
  static const QRegularExpression kPlugin(QStringLiteral("platform plugin \"([^\"]*)\""));
  const QString plugin = kPlugin.match(said).captured(1);
  const bool wayland = plugin.startsWith(QLatin1String("wayland"));
  if (said.contains(QLatin1String("could not find the Qt platform plugin"), Qt::CaseInsensitive)) {
    QString missing = QStringLiteral("Qt's \"%1\" platform plugin is missing").arg(plugin);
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
    const QString name = wayland_display.isEmpty() ? QStringLiteral("wayland-0") : wayland_display;
    return QStringLiteral("the Wayland display \"%1\" refused the connection").arg(name);
  }
  if (plugin == QLatin1String("xcb")) {
    if (x_display.isEmpty()) return QStringLiteral("DISPLAY is not set");
    return QStringLiteral("the X display \"%1\" refused the connection").arg(x_display);
  }
  return QStringLiteral("Qt's \"%1\" platform plugin could not start").arg(plugin);
}

// Qt's message handler is a plain function: it reaches the one watch through this.
StartupFailureWatch* StartupFailureWatch::watching_ = nullptr;

StartupFailureWatch::StartupFailureWatch(const QString& program_name) : program_(program_name) {
  watching_ = this;
  qt_handler_ = qInstallMessageHandler(Watch);
}

StartupFailureWatch::~StartupFailureWatch() {
  Started();
}

void StartupFailureWatch::Watch(QtMsgType type, const QMessageLogContext&, const QString& message) {
  StartupFailureWatch& watch = *watching_;
  if (type != QtFatalMsg) {
    watch.held_back_ << message;
    return;
  }
  const QString line = watch.program_ + QStringLiteral(": cannot open the window: ") +
                       WhyNoWindow(message, watch.held_back_);
  std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  std::fflush(stderr);
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

void StartupFailureWatch::Started() {
  if (watching_ != this) return;
  watching_ = nullptr;
  qInstallMessageHandler(qt_handler_);
  for (const QString& message : std::as_const(held_back_)) {
    if (qt_handler_ != nullptr) {
      qt_handler_(QtWarningMsg, QMessageLogContext(), message);
    } else {
      std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
  }
  held_back_.clear();
}

}  // namespace platform
