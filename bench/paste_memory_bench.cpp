// Resident memory over a long session of pastes: each round pastes 32,767 characters into the year
// box (its bound), types one more, and undoes that. Prints the growth from the first round to the
// last; the box's bounded undo history keeps it to a few megabytes, where Qt's own history would
// keep about a megabyte a round.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>
#include <memory>

#include "window_bench.hpp"

namespace {

double ResidentMegabytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long total_pages = 0, resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return static_cast<double>(resident_pages * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void PasteEditUndo(benchmark::State& state) {
  const std::unique_ptr<TForm1> form = ShownMainWindow(state);
  if (form == nullptr) return;
  auto* list = form->Handle()->findChild<QListWidget*>("ListBox1");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  auto* box = form->Handle()->findChild<QLineEdit*>("EdAnn");
  box->setFocus();
  QApplication::clipboard()->setText(QString(box->maxLength(), QLatin1Char('7')));
  double first = 0;
  int round = 0;
  for (auto _ : state) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "8");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    if (++round == 1) first = ResidentMegabytes();
  }
  const double last = ResidentMegabytes();
  state.counters["rss_first_MB"] = first;
  state.counters["rss_growth_MB"] = last - first;
}
BENCHMARK(PasteEditUndo)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
