// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// One press of CALCULAR through the real window (Qt's offscreen platform), from the click to the
// window repainted with the result. The year alternates, so that every press changes the boxes
// and turns the calendar to another month.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/qt/widgets.hpp"
#include "window_bench.hpp"

namespace {

void PressCalcular(benchmark::State& state) {
  const std::unique_ptr<TForm1> form = ShownMainWindow(state);
  if (form == nullptr) return;
  auto* year_box = platform::WindowOf(*form)->findChild<QLineEdit*>("EdAnn");
  auto* calcular = platform::WindowOf(*form)->findChild<QPushButton*>("BtCal");
  calcular->show();
  const QString years[] = {QStringLiteral("2024"), QStringLiteral("2029")};
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    year_box->setText(years[next]);
    next ^= 1;
    QApplication::processEvents();
    state.ResumeTiming();

    QTest::mouseClick(calcular, Qt::LeftButton);
    QApplication::processEvents();  // the repaint the click asked for
  }
}
BENCHMARK(PressCalcular)->Unit(benchmark::kMicrosecond);

}  // namespace
