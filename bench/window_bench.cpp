// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The entry of the benchmarks that drive the window: Qt's offscreen platform unless a display is
// asked for, and the application object, before Google Benchmark runs.
#include "window_bench.hpp"

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

#include "platform/application.hpp"
#include "platform/qt/widgets.hpp"

std::unique_ptr<TForm1> ShownMainWindow(benchmark::State& state) {
  auto form = std::make_unique<TForm1>();
  form->Show();
  if (QTest::qWaitForWindowActive(platform::WindowOf(*form))) {
    QCoreApplication::processEvents();  // what activation brings: the focus, and its news
    return form;
  }
  state.SkipWithError("the window did not become active");
  return nullptr;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::TApplication application{1, argv, "pascua", "0"};  // no arguments of theirs
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
