// Nanoseconds per EasterSunday call, over consecutive years (the common case of a table) and over
// random years (no help from the branch predictor).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "easter/easter.hpp"

namespace {

void ConsecutiveYears(benchmark::State& state) {
  std::int32_t year = 1583;
  for (auto _ : state) {
    benchmark::DoNotOptimize(easter::EasterSunday(year));
    ++year;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ConsecutiveYears);

void RandomYears(benchmark::State& state) {
  std::mt19937 generator{20240331};
  std::uniform_int_distribution<std::int32_t> any_year{std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max()};
  std::vector<std::int32_t> years(1 << 16);
  for (auto& year : years)
    year = any_year(generator);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(easter::EasterSunday(years[next]));
    next = (next + 1) & (years.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomYears);

}  // namespace

BENCHMARK_MAIN();
