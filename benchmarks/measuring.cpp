/*
 * Times the frames of a running game and turns them into benchmark figures. Watch puts a drawing
 * component into the scene while a callback plays, and returns one time per drawn frame.
 * Percentile reduces such a list to one value, and Report stores a value as a counter and labels
 * the run when it is over its limit. Stopwatch supplies the times, in milliseconds.
 */
#include "measuring.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "app/scene_config.h"
#include "engine/audio/voice.h"
#include "engine/core/guard.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "entities/interactive_system.h"

namespace zorpa {
namespace {

class Watcher final : public engine::Component {
 public:
  Watcher() { screen.Clear(engine::kBlack); }

  // A lap runs from the end of one drawing to the end of the next, so it holds the game's step as
  // well as the drawing.
  engine::Routine DrawEveryFrame() {
    for (Stopwatch stopwatch;;) {
      co_await engine::EndOfFrame();
      engine::DrawScreen(screen);
      engine::FinishDrawing();
      frames.push_back(stopwatch.Lap());
      co_await engine::NextFrame();
    }
  }

  std::vector<double> frames;

 private:
  engine::RenderTarget screen{engine::Screen::Width(), engine::Screen::Height()};
};

}  // namespace

double Stopwatch::Lap() {
  // Read once per process, so setting the variable later changes nothing. On the thread's own
  // clock, sleeping and the work of other threads do not count.
  static const bool isOneCore = std::getenv("ZORPA_ONE_CORE");
  timespec now{};
  clock_gettime(isOneCore ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
  // Stores the new reading and takes out the old one: 2 s and 500,000,000 ns become 2500 ms.
  const double before = std::exchange(start, double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
  return start - before;
}

std::vector<double> Watch(const std::function<void()>& play) {
  // Must come before the device is opened, as SDL picks its driver then. The dummy driver needs no
  // sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  if (!engine::Voice::HasDevice()) engine::Voice::OpenDevice();
  const Ref<Node> node = engine::CreateNode("Watcher");
  // The callback may open other scenes, and the watcher has to outlast them.
  engine::MakePersistent(node);
  const auto watcher = node->AddComponent<Watcher>();
  watcher->Start(watcher->DrawEveryFrame());
  play();
  node->SetActive(false);
  engine::Destroy(node);
  return watcher->frames;
}

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  // Needs at least one value. Of five values 0.5 picks index 2; of four, 1.5 rounds to 2, the
  // upper of the middle pair.
  return values.at(std::lround(fraction * double(values.size() - 1)));
}

double ResidentMegabytes() {
  double pages = 0, resident = 0;
  // The first two fields are the total and the resident size in pages. With pages of 4096 bytes,
  // 25600 resident pages give about 104.9 MB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Report(benchmark::State& state, const std::string& name, double value, double limit) {
  state.counters[name] = value;
  // A value equal to the limit passes. A later figure within its limit leaves the label alone, so
  // an earlier failure stays visible.
  if (value > limit) state.SetLabel(fmt::format("FAILED: {} is over {}", name, limit));
  if (!engine::TakeReportedErrors().empty()) state.SetLabel("FAILED: the engine caught an error");
}

void PlayedOnce(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

std::vector<std::string> ReadyMadeRooms() {
  std::vector<std::string> rooms;
  for (const auto& island : engine::EnumMembers<IslandNames>()) {
    const std::string name(island.name);
    const auto file = engine::Assets::PackFolder() / "Storage" / TownType::PremadeTown /
                      engine::EnumName(ThemeOf(island.value)) / (name + ".json");
    // An island counts only if its file lies in the folder of its theme; the others are skipped
    // silently.
    if (std::filesystem::exists(file)) rooms.push_back(name);
  }
  return rooms;
}

Ref<InteractiveSystem> OpenRoom() { return engine::FindComponent<InteractiveSystem>(); }

}  // namespace zorpa
