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

template <std::size_t N>
QString Pick(const char* const (&texts)[N], int round) {
  return QString::fromUtf8(texts[round % N]);
}

const char* const kGoodYears[] = {"2024", "1583", "9999", " 2029", "1818", "+2038", "0002000"};
const char* const kNotIntegers[] = {"", "abc", "2024 ", "%s%n%1", "0x7E8", "2147483648", "--1"};
const char* const kOutsideTheCalendar[] = {"24", "1500", "-1", "10000", "2147483647", "0"};

class Soak : public MainWindow {
 protected:
  // What one press of CALCULAR is given, as the user enters it into the year box.
  struct Entry {
    const char* what;
    void (*enter)(Soak& soak, int round);
  };

  // A round of presses, in order: what each is given (defined below).
  static constexpr int kPressesPerRound = 10;
  static const Entry kRound[kPressesPerRound];

  // Every hundredth round ends with a pasted megabyte instead, the heaviest text a user gives.
  static constexpr int kRoundsPerPaste = 100;

  static bool IsPaste(int n) {
    return n % kPressesPerRound == kPressesPerRound - 1 &&
           n / kPressesPerRound % kRoundsPerPaste == 0;
  }
  static const char* What(int n) {
    return IsPaste(n) ? "a pasted megabyte" : kRound[n % kPressesPerRound].what;
  }

  void Press(int n) {
    if (IsPaste(n)) {
      PasteYear(megabyte_);
    } else {
      kRound[n % kPressesPerRound].enter(*this, n / kPressesPerRound);
    }
    PressCalculate();
  }

  const QString megabyte_ = QString(1 << 20, QLatin1Char('9'));

  // Memory is compared in the same state: 2024 chosen from the list (which also clears the year
  // box's undo history, where a pasted megabyte would linger) and computed, clipboard empty.
  long ResidentAfterChoosing2024() {
    QApplication::clipboard()->clear();
    ClickYear("2024");
    EXPECT_FALSE(PressCalculate().has_value());
    EXPECT_EQ(Calendar()->selectedDate(), QDate(2024, 3, 31));
    return ResidentBytes();
  }
};

// Most presses give a good year; about a third give a text that fails.
const Soak::Entry Soak::kRound[kPressesPerRound] = {
    {"a good year typed", [](Soak& soak, int round) { soak.TypeYear(Pick(kGoodYears, round)); }},
    {"a year chosen in the list",
     [](Soak& soak, int round) {
       soak.ClickYear(QString::number(kFirstListedYear + round % kListedYears));
     }},
    {"a text that is no integer",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kNotIntegers, round)); }},
    {"another good year typed",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kGoodYears, round + 3)); }},
    {"a year the calendar cannot show",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kOutsideTheCalendar, round)); }},
    {"any Gregorian year typed",
     [](Soak& soak, int round) { soak.TypeYear(QString::number(1583 + round % 8417)); }},
    {"another text that is no integer",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kNotIntegers, round + 3)); }},
    {"a year far outside the calendar",
     [](Soak& soak, int round) { soak.TypeYear(QString::number(round * 7919 - 40'000'000)); }},
    {"another year the calendar cannot show",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kOutsideTheCalendar, round + 3)); }},
    {"a year chosen in the list, from the end",
     [](Soak& soak, int round) {
       soak.ClickYear(QString::number(kLastListedYear - round % kListedYears));
     }},
};

TEST_F(Soak, TenThousandPressesLeaveTheWindowWholeAndMemoryFlat) {
  ClickYear("2024");
  for (int n = 0; n < 20 * kPressesPerRound; ++n)
    Press(n);  // warm up: fonts, caches, the first error boxes, one pasted megabyte
  const long before = ResidentAfterChoosing2024();

  const int presses = PressesWanted();
  for (int n = 0; n < presses; ++n) {
    Press(n);
    ASSERT_EQ(YearList()->count(), kListedYears) << "after press " << n << ": " << What(n);
    ASSERT_TRUE(Window()->isVisible()) << "after press " << n << ": " << What(n);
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
