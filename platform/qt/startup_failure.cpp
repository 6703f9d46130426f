#include "platform/qt/startup_failure.hpp"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace platform {

namespace {

QString Environment(const char* name) {
  return qEnvironmentVariable(name);
}

// The file of a Qt platform plugin, in the folders Qt looks in. Qt's generic Wayland plugin has a
// file name of its own.
bool PluginInstalled(const QString& platform) {
  const QString file = platform == QLatin1String("wayland")
                           ? QStringLiteral("libqwayland-generic.so")
                           : QStringLiteral("libq%1.so").arg(platform);
  QStringList folders = Environment("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : folders) {
    if (QFileInfo::exists(folder + QStringLiteral("/platforms/") + file)) return true;
  }
  return false;
}

// Debian ships Qt's platform plugins with libqt6gui6, except Wayland's; other names are none of
// Qt's.
QString DebianPackageOf(const QString& platform) {
  if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
  static const QStringList kInLibQtGui{
      QStringLiteral("xcb"),   QStringLiteral("offscreen"),   QStringLiteral("minimal"),
      QStringLiteral("eglfs"), QStringLiteral("minimalegl"),  QStringLiteral("linuxfb"),
      QStringLiteral("vnc"),   QStringLiteral("vkkhrdisplay")};
  return kInLibQtGui.contains(platform) ? QStringLiteral("libqt6gui6") : QString();
}

// Whether a local X server answers to the display's name: its socket is there.
bool LocalXServerExists(const QString& display) {
  static const QRegularExpression kLocal(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
  const QRegularExpressionMatch local = kLocal.match(display);
  if (!local.hasMatch()) return true;  // a remote display: only the connection can tell
  return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + local.captured(2));
}

bool WaylandSocketExists(const QString& display) {
  if (QDir::isAbsolutePath(display)) return QFileInfo::exists(display);
  return QFileInfo::exists(Environment("XDG_RUNTIME_DIR") + QLatin1Char('/') + display);
}

// Qt's words, on one line.
QString InOneLine(const QStringList& said) {
  QString line = said.join(QStringLiteral("; "));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line.simplified();
}

}  // namespace

QString WhyNoWindow(const QString& platform, const QStringList& qt_reason, bool no_screen) {
  static const QString kFromADesktop = QStringLiteral("run it from a desktop session");
  static const QString kCheckPlatform = QStringLiteral("check QT_QPA_PLATFORM");
  const QString x_display = Environment("DISPLAY");
  const QString wayland_display = Environment("WAYLAND_DISPLAY");
  const bool chosen_by_qt = Environment("QT_QPA_PLATFORM").isEmpty();

  if (no_screen) {
    return QStringLiteral("Qt's \"%1\" platform found no screen (%2): %3")
        .arg(platform, InOneLine(qt_reason), chosen_by_qt ? kFromADesktop : kCheckPlatform);
  }
  if (!PluginInstalled(platform)) {
    const QString package = DebianPackageOf(platform);
    if (package.isEmpty()) {
      return QStringLiteral("Qt has no \"%1\" platform plugin: %2").arg(platform, kCheckPlatform);
    }
    return QStringLiteral(
               "Qt's \"%1\" platform plugin is missing (the Debian package %2 provides "
               "it): install it, or %3")
        .arg(platform, package, kCheckPlatform);
  }
  if (platform == QLatin1String("xcb")) {
    if (x_display.isEmpty()) {
      return chosen_by_qt && wayland_display.isEmpty()
                 ? QStringLiteral(
                       "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                       "set): ") +
                       kFromADesktop
                 : QStringLiteral("there is no X display (DISPLAY is not set): ") + kFromADesktop;
    }
    if (!LocalXServerExists(x_display)) {
      return QStringLiteral("there is no X display \"%1\": %2").arg(x_display, kFromADesktop);
    }
    return QStringLiteral(
               "the X display \"%1\" refused the connection: check the X "
               "authorization (XAUTHORITY)")
        .arg(x_display);
  }
  if (platform.startsWith(QLatin1String("wayland"))) {
    if (wayland_display.isEmpty()) {
      return QStringLiteral("there is no Wayland display (WAYLAND_DISPLAY is not set): ") +
             kFromADesktop;
    }
    if (!WaylandSocketExists(wayland_display)) {
      return QStringLiteral("there is no Wayland display \"%1\": %2")
          .arg(wayland_display, kFromADesktop);
    }
    return QStringLiteral("the Wayland display \"%1\" refused the connection: %2")
        .arg(wayland_display, kFromADesktop);
  }
  // Any other platform (eglfs, linuxfb...): Qt's own reason, whole.
  return QStringLiteral("Qt's \"%1\" platform could not start (%2): %3")
      .arg(platform, InOneLine(qt_reason), kCheckPlatform);
}

// Qt's message handler is a plain function: it reaches the one watch through this.
StartupFailureWatch* StartupFailureWatch::watching_ = nullptr;

StartupFailureWatch::StartupFailureWatch(const QString& program_name) : program_(program_name) {
  watching_ = this;
  qt_handler_ = qInstallMessageHandler(Watch);
  // Libraries under Qt write to stderr themselves (the X library on a refused connection); that is
  // held back too, in a file of its own, until the window is shown.
  std::fflush(stderr);
  FILE* held = std::tmpfile();
  if (held != nullptr) {
    stderr_ = dup(STDERR_FILENO);
    held_fd_ = dup(fileno(held));
    std::fclose(held);
    if (stderr_ >= 0 && held_fd_ >= 0) {
      dup2(held_fd_, STDERR_FILENO);
    } else {
      if (stderr_ >= 0) close(stderr_);
      if (held_fd_ >= 0) close(held_fd_);
      stderr_ = held_fd_ = -1;
    }
  }
}

StartupFailureWatch::~StartupFailureWatch() {
  if (watching_ == this) End();
}

void StartupFailureWatch::Watch(QtMsgType type, const QMessageLogContext& /*context*/,
                                const QString& message) {
  StartupFailureWatch& watch = *watching_;
  watch.held_back_ << message;
  if (type != QtFatalMsg) return;
  // The platform Qt tried: the one asked for, or the one Qt names.
  QString platform = Environment("QT_QPA_PLATFORM");
  if (platform.isEmpty()) {
    static const QRegularExpression kNamed(QStringLiteral("platform plugin \"([^\"]+)\""));
    for (const QString& held : std::as_const(watch.held_back_)) {
      const QRegularExpressionMatch named = kNamed.match(held);
      if (named.hasMatch()) platform = named.captured(1);
    }
  }
  watch.Fail(
      WhyNoWindow(platform.isEmpty() ? QStringLiteral("xcb") : platform, watch.held_back_, false));
}

void StartupFailureWatch::ApplicationStarted() {
  if (watching_ != this || QGuiApplication::primaryScreen() != nullptr) return;
  Fail(WhyNoWindow(QGuiApplication::platformName(), held_back_, true));
}

void StartupFailureWatch::Fail(const QString& why) const {
  if (stderr_ >= 0) dup2(stderr_, STDERR_FILENO);
  const QString line = program_ + QStringLiteral(": cannot open the window: ") + why;
  std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  std::fflush(stderr);
  std::_Exit(1);  // not abort(): this is no crash, and leaves no core
}

void StartupFailureWatch::WindowShown() {
  if (watching_ != nullptr) watching_->End();
}

void StartupFailureWatch::End() {
  watching_ = nullptr;
  qInstallMessageHandler(qt_handler_);
  // stderr back, with what libraries wrote there meanwhile
  if (stderr_ >= 0) {
    std::fflush(stderr);
    dup2(stderr_, STDERR_FILENO);
    lseek(held_fd_, 0, SEEK_SET);
    char buffer[4096];
    ssize_t read_bytes = 0;
    while ((read_bytes = read(held_fd_, buffer, sizeof buffer)) > 0) {
      if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(read_bytes)) < 0) break;
    }
    close(held_fd_);
    close(stderr_);
    held_fd_ = stderr_ = -1;
  }
  // Where QT_QPA_PLATFORM names several platforms and Qt started one after the first, what it said
  // on the way was about those that did not start (Wayland's "Failed to create wl_display", say):
  // nothing wrong with the window, so nothing to print.
  const QStringList asked = Environment("QT_QPA_PLATFORM").split(QLatin1Char(';'));
  if (asked.size() > 1 && asked.front() != QGuiApplication::platformName()) held_back_.clear();
  for (const QString& held : std::as_const(held_back_)) {
    if (qt_handler_ != nullptr) {
      qt_handler_(QtWarningMsg, QMessageLogContext(), held);
    } else {
      std::fprintf(stderr, "%s\n", qUtf8Printable(held));
    }
  }
  held_back_.clear();
}

}  // namespace platform
