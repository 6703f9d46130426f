// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The entry of every window test program: Qt's offscreen platform unless a display is asked for,
// a Spanish desktop (its regional settings and Qt's and the platform's texts) unless a test picks
// others, a runtime folder of the run's own, and one application object for the run. A fatal
// failure in a helper (an ASSERT, a control not found) ends the test that called it, as one in the
// test's own body does, and no other.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/application.hpp"

namespace {

// GoogleTest's way of letting a fatal failure leave the helper it happened in: the exception is
// one GoogleTest knows as already reported, and it ends the test. No assertion may run inside a
// handler that Qt calls, as Qt does not let exceptions through its event loop.
class FatalFailuresEndTheTest : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.type() == testing::TestPartResult::kFatalFailure) {
      throw testing::AssertionException(result);
    }
  }
};

}  // namespace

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
  testing::UnitTest::GetInstance()->listeners().Append(new FatalFailuresEndTheTest);
  platform::TApplication application{1, argv, "pascua", "0"};  // no arguments of theirs
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  return RUN_ALL_TESTS();
}
