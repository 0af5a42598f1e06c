/*
 * Sets up one run of the game, drives its steps and tears it down. The constructor registers the
 * engine's classes, mounts the content and opens the data folder before it applies the other
 * options, and a throw on the way resets the app statics. Step delivers input before the world
 * updates, and draws after animation, layout and audio have been updated. A request to quit is
 * just a flag in an app static: Step doesn't look at it, so the caller has to.
 */
#include "engine/platform/app.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/register_animation.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/audio/register_audio.h"
#include "engine/collision/register_collision.h"
#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/render/register_render.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/scene/register_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameBundle = "game";
constexpr int kMinHeight = 120;
constexpr int kMaxWidth = 7680;
constexpr double kNarrowest = 4.0 / 3;
/// Screens sold as 21:9 are up to this wide.
constexpr double kWidest = 2.4;

struct Run {
  bool isDebugBuild = false;
  bool isQuitRequested = false;
};
AppStatic<Run> run;

void RegisterEngineClasses() {
  RegisterSceneClasses();
  RegisterCollisionClasses();
  RegisterRenderClasses();
  RegisterAnimationClasses();
  RegisterUiClasses();
  RegisterAudioClasses();
}

/// Beside the program in a build folder, or where `cmake --install` puts it.
fs::path FindPackFolder() {
  // The link names the running program, so the working directory doesn't matter. A program in
  // /usr/local/bin looks in /usr/local/share/zorpa/pack first.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programs.parent_path() / "share/zorpa/pack";
  return fs::exists(installed) ? installed : programs / "pack";
}

void MountContent() {
  Assets::SetPackFolder(FindPackFolder());
  if (!fs::exists(Assets::PackFolder() / kGameBundle) || !Assets::Mount(kGameBundle)) {
    throw std::runtime_error("the game's content is missing from " + Assets::PackFolder().string());
  }
}

void DeliverInput() {
  Input::BeginStep();
  // Touches are replayed in the order Input lists them, and typed text follows them all.
  for (const auto& [phase, id, position] : Input::Touches()) {
    if (phase == Touch::Phase::Down) Pointers::Press(id, position);
    if (phase == Touch::Phase::Move) Pointers::Move(id, position);
    if (phase == Touch::Phase::Up) Pointers::Release(id, position);
  }
  TextInput::Type(Input::TypedText());
}

// Gives 0 unless the whole text is one number that fits an int, so "72a", no text and an overflow
// all end as a size that Parse refuses.
int WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? number : 0;
}

}  // namespace

ScreenSize ScreenSize::Parse(std::string_view text) {
  const std::size_t cross = text.find('x');
  // Without an "x" the whole text is read as the width and the height is 0, which fails the
  // minimum below.
  const ScreenSize size{WholeNumber(text.substr(0, cross)),
                        cross == text.npos ? 0 : WholeNumber(text.substr(cross + 1))};
  const bool isSane = size.height >= kMinHeight && size.width <= kMaxWidth;
  // The spare pixel forgives a width that was rounded down: 1366x1025 passes, though 4:3 at that
  // height is 1366.67 wide.
  if (!isSane || size.width + 1 < size.height * kNarrowest || size.width > size.height * kWidest) {
    throw std::invalid_argument(fmt::format(
        "\"{}\" is not a size like 1280x720: 4:3 to 21:9, at least {} high and at most {} wide",
        text, kMinHeight, kMaxWidth));
  }
  return size;
}

// At most one side shrinks, since a shape can't be both too wide and too narrow: 3000x1000 becomes
// 2400x1000, and 1000x1000 becomes 1000x750.
ScreenSize ScreenSize::Fitted() const {
  return {std::min(width, int(height * kWidest)), std::min(height, int(width / kNarrowest))};
}

App::App(const AppOptions& options) try {
  RegisterEngineClasses();
  MountContent();
  DataFolder::Open(options.dataFolder);
  Screen::SetSize(options.size.width, options.size.height);
  if (options.seed) Random::Seed(*options.seed);
  run->isDebugBuild = options.isDebugBuild;
} catch (...) {
  // The handler of a constructor's try block rethrows by itself when it ends, so the caller still
  // gets the exception.
  ResetAppStatics();
}

App::~App() {
  SetPaused(true);
  World::Quit();
  // Comes last because the open data folder is an app static too, and saving on pause needs it.
  ResetAppStatics();
}

void App::Step(const std::function<void()>& draw) {
  World::BeginStep();
  DeliverInput();
  World::Update();
  Tweens::Update();
  Animator::UpdateAll();
  ParticleSystem::UpdateAll();
  Layout::Update();
  Audio::Update();
  if (draw) Guard(nullptr, draw);
  World::EndStep();
}

void App::SetPaused(bool value) {
  // Repeats stop here, so the world and the audio hear only of changes, and quitting while paused
  // doesn't pause twice.
  if (std::exchange(paused, value) == value) return;
  World::SetPaused(value);
  Audio::SetPaused(value);
}

void App::RequestQuit() { run->isQuitRequested = true; }

bool App::IsQuitRequested() { return run->isQuitRequested; }

bool App::IsDebugBuild() { return run->isDebugBuild; }

}  // namespace engine
