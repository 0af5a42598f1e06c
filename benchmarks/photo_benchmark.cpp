/*
 * Finds the slowest frame after the click that takes a photo and after the click that saves it.
 * Each frame is one game step followed by drawing into an offscreen target, which both
 * measurements share.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "playtest/player.h"

namespace {

using namespace engine;

constexpr int kFramesToWatch = 60;

/// Milliseconds, among the frames that follow a click.
double LongestFrameAfter(zorpa::Player& player, const char* button, RenderTarget& screen) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double, std::milli> longest{0};
  for (int frame = 0; frame < kFramesToWatch; ++frame) {
    const auto start = Clock::now();
    // The click falls inside the first timed frame, so work done directly in its handler is
    // counted.
    if (frame == 0) player.Find<Button>(button)->Click();
    player.Wait();
    DrawScreen(screen);
    FinishDrawing();
    longest = std::max<decltype(longest)>(longest, Clock::now() - start);
  }
  return longest.count();
}

void Photo(benchmark::State& state) {
  zorpa::Player player;
  player.Room("Apartment01");
  RenderTarget screen(Screen::Width(), Screen::Height());
  // One drawing before the timing starts keeps the costs of the very first one out of the result.
  DrawScreen(screen);
  FinishDrawing();
  for (auto _ : state) {
    state.counters["longest_ms_taking"] = LongestFrameAfter(player, "CameraButton", screen);
    state.counters["longest_ms_saving"] = LongestFrameAfter(player, "SavePhoto", screen);
  }
}
// Each repetition runs the function anew, with a new player and a newly entered room.
BENCHMARK(Photo)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
