// How long a child waits, and what the game holds on to meanwhile.

#include <numeric>

#include "measuring.h"
#include "support/virtual_display.h"

namespace zorpa {
namespace {

/// The real program in a real window, with a new data folder.
void Launch(benchmark::State& state) {
  const Player scratch;
  const engine::ScreenSize size;
  const VirtualDisplay display(size.width, size.height, scratch.DataFolder());
  for (auto _ : state) {
    Stopwatch stopwatch;
    const Process game(display.Command(fmt::format(
        "{} --data-dir {}/data", BuiltProgram("zorpa").string(), scratch.DataFolder().string())));
    Eventually([&] { return display.Pixel(size.width / 2, size.height / 2) != engine::kBlack; });
    Report(state, "first_picture_ms", stopwatch.Lap(), 500);
  }
}
BENCHMARK(Launch)->Apply(PlayedOnce);

/// The window never runs ahead of the clock. It would catch up after a slow frame; this does not.
double MillisecondsOnScreen(const std::vector<double>& frames) {
  constexpr double kStep = 1000.0 / engine::Time::kStepsPerSecond;
  return std::accumulate(frames.begin(), frames.end(), 0.0,
                         [&](double sum, double frame) { return sum + std::max(frame, kStep); });
}

/// Each on a first visit after a launch, from the list of themes until the curtain has gone.
void EnterRoom(benchmark::State& state) {
  Player player{Shipped()};
  for (auto _ : state) {
    for (const std::string& room : ReadyMadeRooms()) {
      player.Relaunch();
      Watch([&] { player.Open("ThemeSelectionScene"); });
      Report(state, room + "_ms", MillisecondsOnScreen(Watch([&] { player.Room(room); })), 3000);
    }
  }
}
BENCHMARK(EnterRoom)->Apply(PlayedOnce);

/// Goes round the rooms, and gives the most that was resident in any.
double Tour(Player& player, const std::vector<std::string>& rooms) {
  double most = 0;
  for (const std::string& room : rooms) {
    Watch([&] {
      player.Room(room);
      most = std::max(most, ResidentMegabytes());
    });
  }
  return most;
}

/// The same with only a glance at each room, as drawing every frame would take many minutes.
void HurriedTour(Player& player, const std::vector<std::string>& rooms) {
  for (const std::string& room : rooms) {
    player.Room(room);
    Watch([&] { player.Wait(2); });
  }
}

/// Growth counts from the second tour, the first in which every room follows another and all their
/// templates have been read.
void Memory(benchmark::State& state) {
  constexpr std::size_t kSwitches = 200;
  Player player{Shipped()};
  const std::vector<std::string> rooms = ReadyMadeRooms();
  for (auto _ : state) {
    const double first = Tour(player, rooms);
    const double before = Tour(player, rooms);
    for (std::size_t done = 0; done < kSwitches; done += rooms.size()) HurriedTour(player, rooms);
    const double after = Tour(player, rooms);
    Report(state, "resident_MB", std::max({first, before, after}), kMostMegabytes);
    state.counters["first_tour_MB"] = first;
    Report(state, "growth_percent", 100 * (after / before - 1), 5);
  }
}
BENCHMARK(Memory)->Apply(PlayedOnce);

}  // namespace
}  // namespace zorpa
