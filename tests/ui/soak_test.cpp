// Ten thousand presses of CALCULAR, as a user would make them over a long day: good years, bad
// texts, years the calendar cannot show and now and then a pasted megabyte, every error box closed
// with OK. The program must not crash, the year list must stay whole and memory must not grow.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "main_window.hpp"

namespace {

long ResidentBytes() {
  malloc_trim(0);  // hand freed memory back, so that only what is still held counts
  std::ifstream statm("/proc/self/statm");
  long total_pages = 0, resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

// AddressSanitizer keeps freed memory in quarantine, so resident memory there says nothing about
// leaks; LeakSanitizer checks for them in that build instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

int PressesWanted() {
  const char* wanted = std::getenv("PASCUA_SOAK_PRESSES");
  return wanted != nullptr ? std::atoi(wanted) : 10'000;
}

class Soak : public MainWindow {
 protected:
  // One press of the day: which kind of input it gets depends on its number.
  void Press(int n) {
    static const char* const kGood[] = {"2024", "1583",  "9999",   " 2029",
                                        "1818", "+2038", "0002000"};
    static const char* const kBad[] = {"", "abc", "2024 ", "%s%n%1", "0x7E8", "2147483648", "--1"};
    static const char* const kOutOfRange[] = {"24", "1500", "-1", "10000", "2147483647", "0"};
    switch (n % 10) {
      case 0:
      case 1:
      case 2:
        TypeYear(kGood[n % std::size(kGood)]);
        break;
      case 3:
        ClickYear(QString::number(1980 + n % 71));
        break;
      case 4:
      case 5:
        TypeYear(kBad[n % std::size(kBad)]);
        break;
      case 6:
      case 7:
        TypeYear(kOutOfRange[n % std::size(kOutOfRange)]);
        break;
      case 8:
        TypeYear(QString::number(n * 7919 - 40'000'000));
        break;
      case 9:
        if (n % 1000 == 9) {
          PasteIntoYearBox(megabyte_);
        } else {
          TypeYear(QString::number(1583 + n % 8417));
        }
        break;
    }
    PressCalculate();
  }

  void PasteIntoYearBox(const QString& text) {
    QApplication::clipboard()->setText(text);
    YearBox()->setFocus();
    QTest::keyClick(YearBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(YearBox(), Qt::Key_V, Qt::ControlModifier);
  }

  const QString megabyte_ = QString(1 << 20, QLatin1Char('9'));

  // Memory is compared in the same state: 2024 chosen from the list (which also clears the year
  // box's undo history, where a pasted megabyte would linger) and computed, clipboard empty.
  long ResidentAfterChoosing2024() {
    QApplication::clipboard()->clear();
    ClickYear("2024");
    EXPECT_FALSE(PressCalculate().has_value());
    EXPECT_EQ(Calendar()->SelectedDate(), QDate(2024, 3, 31));
    return ResidentBytes();
  }
};

TEST_F(Soak, TenThousandPressesLeaveTheWindowWholeAndMemoryFlat) {
  ClickYear("2024");
  for (int n = 0; n < 200; ++n)
    Press(n);   // warm up: fonts, caches, the first error boxes
  Press(1009);  // and one megabyte paste
  const long before = ResidentAfterChoosing2024();

  const int presses = PressesWanted();
  for (int n = 0; n < presses; ++n) {
    Press(n);
    ASSERT_EQ(YearList()->count(), 71) << "after press " << n;
    ASSERT_TRUE(Window()->isVisible()) << "after press " << n;
  }

  const long after = ResidentAfterChoosing2024();
  const double growth_mb = (after - before) / (1024.0 * 1024.0);
  std::printf("soak: %d presses, resident %.1f MB before, %.1f MB after, growth %+.2f MB\n",
              presses, before / 1048576.0, after / 1048576.0, growth_mb);
  RecordProperty("resident_growth_kb", static_cast<int>((after - before) / 1024));
  if (kResidentMemoryIsMeaningful) {
    EXPECT_LE(after - before, 2L * 1024 * 1024);
  }
}

}  // namespace
