// Why the window cannot be opened, from the platform asked for, what is installed and what Qt
// said. The program itself is started without a usable display by the NoDisplay test.
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>
#include <array>
#include <utility>
#include <vector>

#include "platform/qt/startup_failure.hpp"

namespace platform {
namespace {

// Each case sets the display variables it names and no others.
class WhyNoWindowWith : public testing::Test {
 protected:
  // Saves every variable before clearing the first. qgetenv gives a null array for a variable that
  // is not set, and TearDown relies on that to tell unset from set but empty.
  void SetUp() override {
    for (const char* name : kVariables)
      saved_.append(qgetenv(name));
    for (const char* name : kVariables)
      qunsetenv(name);
  }
  // Puts the environment back as SetUp found it, whatever the test set last, so that later tests
  // in the same process see the real display.
  void TearDown() override {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      // Null, not empty: a variable that was set to an empty string is set to one again rather
      // than removed.
      if (saved_[static_cast<qsizetype>(i)].isNull()) {
        qunsetenv(kVariables[i]);
      } else {
        qputenv(kVariables[i], saved_[static_cast<qsizetype>(i)]);
      }
    }
  }
  // The order matters: saved_ is filled in it and read back by the same index. A case that sets a
  // variable outside this list would leave it set for the cases and tests after it.
  static constexpr std::array<const char*, 3> kVariables{"DISPLAY", "WAYLAND_DISPLAY",
                                                         "QT_QPA_PLATFORM"};
  QList<QByteArray> saved_;
};

TEST_F(WhyNoWindowWith, EachCauseAndWhatToDo) {
  const struct {
    const char* name;
    const char* platform;
    // Variables to set for the case; one not named here is unset while the case runs.
    std::vector<std::pair<const char*, const char*>> environment;
    // Joined with "; " inside the parentheses of the expected text, a line break within a message
    // becoming a space: "initialize\negl" reads "initialize egl".
    QStringList qt_said;
    // Tells "found no screen" from "could not start" for a platform that Qt did find.
    bool no_screen;
    const char* why;
  } cases[] = {
      {"no display at all",
       "xcb",
       {},
       {},
       false,
       "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): run it from a desktop "
       "session"},
      {"an X display nobody serves",
       "xcb",
       {{"DISPLAY", ":77"}},
       {},
       false,
       "there is no X display \":77\": run it from a desktop session"},
      {"a Wayland display nobody serves",
       "wayland",
       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nowhere"}},
       {},
       false,
       "there is no Wayland display \"nowhere\": run it from a desktop session"},
      {"a plugin that is not there",
       "nosuch",
       {{"QT_QPA_PLATFORM", "nosuch"}},
       {},
       false,
       "Qt has no \"nosuch\" platform plugin: check QT_QPA_PLATFORM"},
      {"a Wayland plugin that is not there",
       "wayland-nosuch",
       {{"QT_QPA_PLATFORM", "wayland-nosuch"}},
       {},
       false,
       "Qt's \"wayland-nosuch\" platform plugin is missing (the Debian package qt6-wayland "
       "provides it): install it, or check QT_QPA_PLATFORM"},
      {"a platform of its own that fails",
       "eglfs",
       {{"QT_QPA_PLATFORM", "eglfs"}},
       {"Could not find DRM device!", "Could not initialize\negl display"},
       false,
       "Qt's \"eglfs\" platform could not start (Could not find DRM device!; Could not initialize "
       "egl display): check QT_QPA_PLATFORM"},
      {"a platform with no screen",
       "linuxfb",
       {{"QT_QPA_PLATFORM", "linuxfb"}},
       {"linuxfb: Failed to initialize screen"},
       true,
       "Qt's \"linuxfb\" platform found no screen (linuxfb: Failed to initialize screen): check "
       "QT_QPA_PLATFORM"},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole table, so each case clears what the one before it set;
    // otherwise DISPLAY=":77" would still stand in the Wayland case.
    for (const char* name : kVariables)
      qunsetenv(name);
    for (const auto& [name, value] : c.environment)
      qputenv(name, value);
    // The platform is passed apart from the environment: "xcb" gives two different answers, by
    // whether DISPLAY is set. A failed case is reported by its name and the rest still run.
    EXPECT_EQ(WhyNoWindow(QString::fromLatin1(c.platform), c.qt_said, c.no_screen),
              QString::fromUtf8(c.why))
        << c.name;
  }
}

}  // namespace
}  // namespace platform
