// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Presses of CALCULAR, as a user makes them over a long day: years chosen in the list, good years,
// bad texts, years the calendar cannot show and long pastes typed over, every error box closed with
// OK. The program must not crash, the year list must stay whole and memory must not grow.
// Three hundred presses (thirty rounds, three long pastes) are enough to show a broken window at
// once and a leak such as an error box never freed (about 60 kB each, 5 MB over them); the ten
// thousand of a long day are a benchmark (bench/soak), which gives PASCUA_SOAK_PRESSES.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QPixmapCache>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bad_years.hpp"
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
  return wanted != nullptr ? std::atoi(wanted) : 300;
}

// A paste twice as long as the year box takes: the box cuts it.
const QString& LongPaste() {
  static const QString pasted(1 << 16, QLatin1Char('9'));
  return pasted;
}

template <std::size_t N>
QString Pick(const char* const (&texts)[N], int round) {
  return QString::fromUtf8(texts[static_cast<std::size_t>(round) % N]);
}

const char* const kGoodYears[] = {"2024", "1583", "9999", " 2029", "1818", "+2038", "0002000"};
QString BadYear(int round) {
  return QString::fromUtf8(kBadYears[static_cast<std::size_t>(round) % std::size(kBadYears)].typed);
}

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

  // Every tenth round, the fifth press pastes a text longer than the year box takes, and the next
  // press types a year over it. Qt takes about a tenth of a second to cut such a paste to the
  // box's bound, so it comes once in a hundred presses.
  static constexpr int kRoundsPerPaste = 10;
  static constexpr int kPastingPress = 4;
  static bool Pastes(int n) {
    return n % kPressesPerRound == kPastingPress && n / kPressesPerRound % kRoundsPerPaste == 0;
  }

  static const char* What(int n) {
    return Pastes(n) ? "a long text pasted" : kRound[n % kPressesPerRound].what;
  }

  void Press(int n) {
    if (Pastes(n)) {
      PasteYear(LongPaste());
    } else {
      kRound[n % kPressesPerRound].enter(*this, n / kPressesPerRound);
    }
    PressCalculate();
  }

  // Memory is compared in the same state: 2024 typed over whatever the box held (its undo
  // history as the presses left it) and computed, clipboard empty, and Qt's pixmap cache emptied.
  // That cache is Qt's, bounded by design (10 MB by default): Qt 6.8 keeps the style's drawings
  // there and fills it over the first thousand presses or so, then holds it flat.
  long ResidentAfterTyping2024() {
    QApplication::clipboard()->clear();
    TypeYear("2024");
    EXPECT_FALSE(PressCalculate().has_value());
    EXPECT_EQ(Calendar()->selectedDate(), QDate(2024, 3, 31));
    QPixmapCache::clear();
    return ResidentBytes();
  }
};

// Most presses give a good year; about a third give a text that fails. Each round begins with a
// year chosen in the list, which starts the year box's undo history anew, as in any Qt box whose
// text the program sets: that history is Qt's, and keeps every edit since.
const Soak::Entry Soak::kRound[kPressesPerRound] = {
    {"a year chosen in the list",
     [](Soak& soak, int round) { soak.ClickYear(QString::number(1980 + round % 71)); }},
    {"a bad year typed", [](Soak& soak, int round) { soak.TypeYear(BadYear(round)); }},
    {"any Gregorian year typed",
     [](Soak& soak, int round) { soak.TypeYear(QString::number(1583 + round % 8417)); }},
    {"another bad year typed", [](Soak& soak, int round) { soak.TypeYear(BadYear(round + 5)); }},
    {"a year far before the calendar",
     [](Soak& soak, int round) { soak.TypeYear(QString::number(-round * 104'729)); }},
    {"a good year typed (over the paste, when there was one)",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kGoodYears, round + 3)); }},
    {"a third bad year typed", [](Soak& soak, int round) { soak.TypeYear(BadYear(round + 9)); }},
    {"a year far outside the calendar",
     [](Soak& soak, int round) { soak.TypeYear(QString::number(round * 7919 - 40'000'000)); }},
    {"a good year typed", [](Soak& soak, int round) { soak.TypeYear(Pick(kGoodYears, round)); }},
    {"another good year typed",
     [](Soak& soak, int round) { soak.TypeYear(Pick(kGoodYears, round + 5)); }},
};

TEST_F(Soak, PressesLeaveTheWindowWholeAndMemoryFlat) {
  ClickYear("2024");
  // Warm up until every store that is bounded by design is full: fonts, Qt's caches (Qt 6.8's take
  // about 2 MB over the first thousand presses, then hold). What
  // grows after that is the program's own.
  const int warm_up_rounds = kResidentMemoryIsMeaningful ? 200 : 20;
  for (int n = 0; n < warm_up_rounds * kPressesPerRound; ++n)
    Press(n);
  const long before = ResidentAfterTyping2024();

  const int presses = PressesWanted();
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < presses; ++n) {
    Press(n);
    ASSERT_EQ(YearList()->count(), kListedYears) << "after press " << n << ": " << What(n);
    ASSERT_TRUE(Window()->isVisible()) << "after press " << n << ": " << What(n);
  }

  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  const long after = ResidentAfterTyping2024();
  const double growth_mb = static_cast<double>(after - before) / (1024.0 * 1024.0);
  std::printf(
      "soak: %d presses, %.2f ms each, resident %.1f MB before, %.1f MB after, "
      "growth %+.2f MB\n",
      presses, took.count() / presses, static_cast<double>(before) / 1048576.0,
      static_cast<double>(after) / 1048576.0, growth_mb);
  RecordProperty("resident_growth_kb", static_cast<int>((after - before) / 1024));
  if (kResidentMemoryIsMeaningful) {
    EXPECT_LE(after - before, 2L * 1024 * 1024);
  }
}

}  // namespace
