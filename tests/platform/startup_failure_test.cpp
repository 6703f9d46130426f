// Why the window cannot be opened, read from what Qt says as it fails to start. The program itself
// is started without a display by the NoDisplay test; these are the cases that need a machine
// without Qt's Wayland plugin.
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include "platform/qt/startup_failure.hpp"

namespace platform {
namespace {

const QString kFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.");

class WhyNoWindowWith : public testing::Test {
 protected:
  void SetUp() override {
    display_ = qgetenv("DISPLAY");
    wayland_display_ = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":0");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
  }
  void TearDown() override {
    Restore("DISPLAY", display_);
    Restore("WAYLAND_DISPLAY", wayland_display_);
  }
  static void Restore(const char* name, const QByteArray& value) {
    value.isNull() ? static_cast<void>(qunsetenv(name)) : static_cast<void>(qputenv(name, value));
  }
  QByteArray display_;
  QByteArray wayland_display_;
};

TEST_F(WhyNoWindowWith, AMissingPluginNamesTheDebianPackageThatProvidesIt) {
  const struct {
    const char* plugin;
    const char* why;
  } cases[] = {
      {"wayland",
       "Qt's \"wayland\" platform plugin is missing (the Debian package qt6-wayland "
       "provides it)"},
      {"wayland-egl",
       "Qt's \"wayland-egl\" platform plugin is missing (the Debian package "
       "qt6-wayland provides it)"},
      {"xcb",
       "Qt's \"xcb\" platform plugin is missing (the Debian package libqt6gui6 provides "
       "it)"},
      {"nosuch", "Qt's \"nosuch\" platform plugin is missing"},
  };
  for (const auto& c : cases) {
    const QString found = QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"")
                              .arg(QLatin1String(c.plugin));
    EXPECT_EQ(WhyNoWindow(kFatal, {found}), QString::fromUtf8(c.why)) << c.plugin;
  }
}

TEST_F(WhyNoWindowWith, ADisplayThatRefusesIsNamed) {
  EXPECT_EQ(WhyNoWindow(kFatal, {"could not connect to display :0",
                                 "Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                 "though it was found."}),
            "the X display \":0\" refused the connection");
  EXPECT_EQ(WhyNoWindow(kFatal, {"Failed to create wl_display (No such file or directory)",
                                 "Could not load the Qt platform plugin \"wayland\" in \"\" even "
                                 "though it was found."}),
            "the Wayland display \"wayland-0\" refused the connection");
}

}  // namespace
}  // namespace platform
