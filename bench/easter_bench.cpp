// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Nanoseconds per Easter Sunday, over consecutive years (the common case of a table) and over
// random years (no help from the caches or the branch predictor), beside the floor: a loop around a
// function that does next to nothing. The figures are for the record; there is no target.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "easter/easter.hpp"

namespace {

easter::EasterDate Floor(std::int32_t year) {
  return {3, year};
}

template <easter::EasterDate (*Easter)(std::int32_t)>
void ConsecutiveYears(benchmark::State& state) {
  std::int32_t year = 1583;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Easter(year));
    ++year;
  }
  state.SetItemsProcessed(state.iterations());
}

template <easter::EasterDate (*Easter)(std::int32_t)>
void RandomYears(benchmark::State& state) {
  std::mt19937 generator{20240331};
  std::uniform_int_distribution<std::int32_t> any_year{std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max()};
  std::vector<std::int32_t> years(1 << 16);
  for (auto& year : years)
    year = any_year(generator);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Easter(years[next]));
    next = (next + 1) & (years.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ConsecutiveYears<easter::EasterSunday>)->Name("ConsecutiveYears/EasterSunday");
BENCHMARK(RandomYears<easter::EasterSunday>)->Name("RandomYears/EasterSunday");
BENCHMARK(ConsecutiveYears<Floor>)->Name("ConsecutiveYears/Floor");
BENCHMARK(RandomYears<Floor>)->Name("RandomYears/Floor");

}  // namespace

BENCHMARK_MAIN();
