// The entry of every window test program: Qt's offscreen platform unless a display is asked for,
// Spanish regional settings unless a test picks others, and one application object for the run.
#include <gtest/gtest.h>

#include <QLocale>
#include <QtGlobal>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/application.hpp"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; the test's own keeps it quiet.
    const std::string runtime_dir = "/tmp/pascua-tests-" + std::to_string(getuid());
    mkdir(runtime_dir.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", runtime_dir.c_str());
  }
  testing::InitGoogleTest(&argc, argv);
  platform::TApplication application{argv[0]};
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  return RUN_ALL_TESTS();
}
