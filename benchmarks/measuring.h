#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace zorpa {

class InteractiveSystem;

/// Reads the wall clock, or with ZORPA_ONE_CORE set, the processor time of its own thread.
class Stopwatch {
 public:
  Stopwatch() { Lap(); }

  /// Milliseconds since it was made, or since the last lap.
  double Lap();

 private:
  double start = 0;
};

/// Draws every step that `play` takes and mixes its sound, as the real game would, and gives each
/// frame's milliseconds.
std::vector<double> Watch(const std::function<void()>& play);

/// `fraction` is 0.5 for the median and 1 for the greatest.
double Percentile(std::vector<double> values, double fraction);
inline double Longest(std::vector<double> frames) { return Percentile(std::move(frames), 1); }

/// Of this process, with its shared libraries.
double ResidentMegabytes();
inline constexpr double kMostMegabytes = 250;

/// Shows a figure, and marks the benchmark as failed when it is over its limit.
void Report(benchmark::State& state, const std::string& name, double value, double limit);
/// For a benchmark that plays through once and reports figures of its own.
void PlayedOnce(benchmark::internal::Benchmark* benchmark);

/// The game as it is shipped.
inline PlayerOptions Shipped() { return {.withTestContent = false}; }
/// The islands that have a ready-made room.
std::vector<std::string> ReadyMadeRooms();
Ref<InteractiveSystem> OpenRoom();

}  // namespace zorpa
