// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Measures how long programs take from exec to their window being on screen, and their peak
// resident memory, under the X display in $DISPLAY with a window manager running. The programs
// are started alternately, the given number of times each; medians are printed side by side.
//   startup_probe RUNS PROGRAM [PROGRAM...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double milliseconds;
  long peak_kb;
};

// Starts the program and waits until a new top-level window is mapped: with a window manager,
// that is the frame it puts around the program's window once the window asks to be shown.
Run MeasureOnce(Display* display, const char* program) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // drop anything from earlier runs

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double milliseconds = -1;
  while (milliseconds < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
      milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }
  // Let it finish painting and settle before it is asked to end, so its peak is the running one.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {milliseconds, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const auto programs = static_cast<std::size_t>(argc - 2);
  std::vector<std::vector<double>> times(programs);
  std::vector<std::vector<long>> peaks(programs);
  MeasureOnce(display, argv[2]);  // a first start fills the file cache for all that follow
  for (int run = 0; run < runs; ++run) {
    for (std::size_t p = 0; p < programs; ++p) {
      const Run measured = MeasureOnce(display, argv[2 + p]);
      times[p].push_back(measured.milliseconds);
      peaks[p].push_back(measured.peak_kb);
    }
  }
  std::printf("%-40s %14s %16s\n", "program (median of runs)", "to window (ms)",
              "peak memory (MB)");
  for (std::size_t p = 0; p < programs; ++p) {
    std::printf("%-40s %14.1f %16.1f\n", argv[2 + p], Median(times[p]),
                static_cast<double>(Median(peaks[p])) / 1024.0);
  }
  if (programs >= 2) {
    std::printf(
        "ratio first/last: time %.2f, memory %.2f\n",
        Median(times[0]) / Median(times[programs - 1]),
        static_cast<double>(Median(peaks[0])) / static_cast<double>(Median(peaks[programs - 1])));
  }
  XCloseDisplay(display);
  return 0;
}
