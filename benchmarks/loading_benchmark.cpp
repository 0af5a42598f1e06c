// How long a child waits, and what the game holds on to meanwhile.

#include <fstream>
#include <numeric>

#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "measuring.h"
#include "props/optics/photo.h"
#include "props/optics/toy_camera.h"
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

constexpr int kSecond = engine::Time::kStepsPerSecond;

/// Prints of the toy camera, laid in rows across the floor of the room.
void PrintPhotos(Player& player, int count) {
  const Ref<IOCamera> camera = player.Find<IOCamera>("ToyCamera");
  for (int taken = 0; taken < count; ++taken) {
    camera->OnTap({}, 0);
    player.Wait(kSecond * 3 / 2);
  }
  const Rect room = OpenRoom()->ScrollingListner()->MainCollider()->Bounds();
  constexpr int kRows = 3;
  const std::vector<Ref<IOPhoto>> prints = OpenRoom()->GetComponentsInChildren<IOPhoto>();
  const int perRow = std::max(1, int(prints.size() + kRows - 1) / kRows);
  for (int i = 0; i < int(prints.size()); ++i) {
    const float along = (float(i % perRow) + 0.5f) / float(perRow);
    const float row = float(i / perRow);
    prints[i]->PlaceAt({engine::Lerp(room.min.x + 1, room.max.x - 1, along), -9.6f - 0.7f * row,
                        -16 - 0.1f * row});
  }
  player.Wait(kSecond);
}

/// The most that the process has held since it was last asked, with its shared libraries.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  double peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) * 1024 / 1e6;
  }
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

/// A photo of a room with that many prints, kept: what the room held before it, the most that
/// taking it and keeping it held, and what stays a few seconds after.
void PhotoMemory(benchmark::State& state) {
  PlayerOptions options = Shipped();
  options.clock = LocalTime("2026-06-15T10:00:00");
  Player player{options};
  player.Room("IcePrincess01");
  PrintPhotos(player, int(state.range(0)));
  for (auto _ : state) {
    Watch([&] { player.Wait(5 * kSecond); });
    state.counters["room_MB"] = ResidentMegabytes();
    PeakMegabytes();
    Watch([&] {
      player.Tap("CameraButton");
      player.WaitUntil([&] { return player.Find("SavePhoto")->ActiveInHierarchy(); });
      player.Wait(kSecond);
    });
    Report(state, "taking_peak_MB", PeakMegabytes(), kMostMegabytes);
    Watch([&] {
      player.Tap("SavePhoto");
      player.Wait(3 * kSecond);
    });
    Report(state, "keeping_peak_MB", PeakMegabytes(), kMostMegabytes);
    state.counters["kept_MB"] = ResidentMegabytes();
  }
}
BENCHMARK(PhotoMemory)->Apply(PlayedOnce)->Arg(0)->Arg(100)->Arg(300);

}  // namespace
}  // namespace zorpa
