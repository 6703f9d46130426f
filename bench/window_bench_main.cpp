// The entry of the benchmarks that drive the window: Qt's offscreen platform unless a display is
// asked for, and the application object, before Google Benchmark runs.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/application.hpp"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::TApplication application{argv[0]};
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
