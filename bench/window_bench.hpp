// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// What the benchmarks that drive the window share: the main window, shown and active on Qt's
// offscreen platform (window_bench.cpp also holds their entry).
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "ui/Unit1.hpp"

// The program's main window, shown and active; null, with the benchmark skipped, if it did not
// become active.
std::unique_ptr<TForm1> ShownMainWindow(benchmark::State& state);
