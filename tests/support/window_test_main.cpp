// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The entry of every window test program: Qt's offscreen platform unless a display is asked for,
// a Spanish desktop (its regional settings and Qt's and the platform's texts) unless a test picks
// others, a runtime folder of the run's own, and one application object for the run.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/application.hpp"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "es_ES.UTF-8");
  qunsetenv("LANGUAGE");
  // Qt wants a private runtime folder (QTemporaryDir makes it 0700); this run's own, so that runs
  // side by side do not meet.
  const QTemporaryDir runtime_dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", runtime_dir.path().toLocal8Bit());
  }
  testing::InitGoogleTest(&argc, argv);
  platform::TApplication application{1, argv, "pascua", "0"};  // no arguments of theirs
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  return RUN_ALL_TESTS();
}
