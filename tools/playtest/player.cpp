/*
 * Runs the game step by step and feeds it scripted input. Launch builds the app, its clock and its
 * content, Boot starts the game on top, and the input methods send an event and then take a Step
 * for the app to handle it. Step is also where a quit takes effect: it drops the app when the game
 * has asked for that, so code that goes on after a Step must expect the app to be gone. The
 * options outlive the app and carry the data folder and the clock over to the next launch.
 */
#include "playtest/player.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/game.h"
#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "engine/platform/input.h"
#include "engine/platform/opener.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "entities/interactive_system.h"
#include "entities/object.h"
#include "playtest/monkey.h"

namespace zorpa {
namespace {

namespace fs = std::filesystem;
namespace Input = engine::Input;
using Phase = engine::Touch::Phase;

constexpr int kTapSteps = 2;
constexpr int kDragSteps = 30;
constexpr int kRestSteps = 30;

/// Scripted play starts no browser.
class LoggingOpener final : public engine::Opener {
  void Open(const std::string& address) override { engine::Log("Opening {}", address); }
};

void BecomeReturningPlayer() {
  engine::Preferences::SetString(GameManager::TutorialStateKey, "Completed");
  engine::Preferences::SetString("CONSENT_AGREEMENT", "Accepted");
}

Ref<Node> TemplateNamed(const std::string& name) {
  // An exact path wins over a match by ending, and the bundles are searched in the order they are
  // mounted.
  if (const auto exact = engine::LoadAsset<Node>(name)) return exact;
  for (const auto& bundle : engine::Assets::Mounted()) {
    for (const std::string& path : bundle->AssetPaths()) {
      // The slash makes whole names match: "Chair" finds "Props/Chair" but not "Props/OldChair".
      if (!path.ends_with("/" + name)) continue;
      if (const auto found = engine::LoadAsset<Node>(path)) return found;
    }
  }
  throw std::invalid_argument("there is no template " + name);
}

}  // namespace

std::chrono::system_clock::time_point LocalTime(const std::string& text) {
  // Checked apart from the parsing, because get_time also takes a field with fewer digits, such as
  // 6 for 06.
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const bool isShaped = std::ranges::equal(text, kShape, [](char given, char shape) {
    return shape == '0' ? std::isdigit(static_cast<unsigned char>(given)) != 0 : given == shape;
  });
  std::tm read{};
  std::istringstream in(text);
  in >> std::get_time(&read, "%Y-%m-%dT%H:%M:%S");
  std::tm local = read;
  // Lets mktime work out whether daylight saving time applies. It also rewrites `local`, which is
  // why `read` is kept to compare with.
  local.tm_isdst = -1;
  const std::time_t time = isShaped && in ? std::mktime(&local) : -1;
  // mktime carries a 31st of June over into July.
  if (time == -1 || local.tm_mday != read.tm_mday || local.tm_mon != read.tm_mon) {
    throw std::invalid_argument(fmt::format("{} is not a time as YYYY-MM-DDTHH:MM:SS", text));
  }
  return std::chrono::system_clock::from_time_t(time);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "zorpa-XXXXXX";
  // mkdtemp writes the real name over the six X's, so `name` holds the folder's path afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

Player::Player(PlayerOptions playerOptions) : options(std::move(playerOptions)) {
  engine::gl::UseSoftwareDriver();
  // Stored in the options, so that a relaunch finds the same folder and its saved data.
  if (!options.dataFolder) options.dataFolder = temporaryFolder.emplace().path;
  Launch();
}

// Members go in reverse order of declaration, so the app is closed before its temporary folder is
// removed.
Player::~Player() = default;

void Player::Launch() {
  app.emplace(engine::AppOptions{options.dataFolder, options.size, options.seed, true});
  // Scripted play outruns the device's clock, so it has one that keeps pace with its steps.
  engine::Time::SetWallClock([launch = options.clock.value_or(std::chrono::system_clock::now())] {
    return launch +
           std::chrono::milliseconds(engine::Time::Frame() * 1000 / engine::Time::kStepsPerSecond);
  });
  RegisterGameClasses();
  engine::Opener::Use(std::make_unique<LoggingOpener>());
  // Written at each launch and before a scene loads, so it also replaces what an earlier run left
  // under these keys.
  if (options.returning) BecomeReturningPlayer();
  if (options.withTestContent) engine::Assets::Mount("test");
  if (options.scene.empty()) return;
  engine::Scenes::LoadNow(options.scene, engine::LoadMode::Single);
  Wait();
}

void Player::Boot() {
  RunningApp();
  // The flag is set before the game starts, so a second Boot does nothing until Quit clears it.
  if (!std::exchange(booted, true)) StartGame();
}

void Player::Relaunch() {
  // Remembered first, because Quit clears it.
  const bool wasBooted = booted;
  Quit();
  Launch();
  if (wasBooted) Boot();
}

void Player::Quit() {
  // A clock that was set carries on from where it was, as the device's would.
  if (app && options.clock) options.clock = engine::Time::WallTime();
  app.reset();
  booted = false;
  // The touches end with the app, without an Up. A later Up or Move then throws, as the finger is
  // no longer down.
  fingers.clear();
}

engine::App& Player::RunningApp() {
  if (!app) throw std::runtime_error("the game has quit");
  return *app;
}

void Player::Step(const std::function<void()>& draw) {
  RunningApp().Step(draw);
  if (engine::App::IsQuitRequested()) Quit();
}

void Player::Wait(int steps) {
  RunningApp();
  // Stops quietly if the game quits on the way, while a game that has already quit throws above.
  for (int i = 0; i < steps && IsRunning(); ++i) Step();
}

void Player::WaitUntil(const std::function<bool()>& done, int limit) {
  // `done` is asked before the first step and once more after the last, so a limit of 3 allows
  // three steps and four checks.
  for (int i = 0; !done(); ++i) {
    if (i == limit) throw std::runtime_error(fmt::format("still waiting after {} steps", limit));
    Step();
  }
}

void Player::Settle() {
  WaitUntil([] { return !SceneBuilder::IsSwitching(); });
}

void Player::BootAndSettle() {
  Boot();
  Settle();
}

void Player::Open(const std::string& scene, const Json& config) {
  BootAndSettle();
  if (!engine::Scenes::Exists(scene)) throw std::invalid_argument("there is no scene " + scene);
  if (GameManager::Instance()->History().Count() == 0)
    GameManager::ChangeStack(std::vector<std::string>{"HomeScreen"});
  GameManager::LoadScene(scene, config);
  Settle();
}

void Player::Room(const std::string& island) {
  // Checked before booting, so that a wrong name fails without starting the game.
  const IslandNames member = engine::ParseEnum<IslandNames>(island).value_or(IslandNames::None);
  if (ThemeOf(member) == ThemeNames::None)
    throw std::invalid_argument("there is no island " + island);
  BootAndSettle();
  const std::string themes = "ThemeSelectionScene";
  Json themesConfig;
  QX_JSONHelper::SetNextSceneType(themesConfig, SceneType::SCENE_SELECTION);
  QX_JSONHelper::SetSceneIDName(themesConfig, themes);
  // Gives the history an entry, so that Open doesn't put the home screen there instead.
  GameManager::ChangeStack(themes, themesConfig);
  Open(island, PremadeRoomConfig(member, ThemeOf(member)));
}

Ref<IObject> Player::Spawn(const std::string& templateName, const Target& target) {
  RunningApp();
  const auto room = engine::FindComponent<InteractiveSystem>();
  if (!room) throw std::runtime_error("no room is open");
  const auto original = TemplateNamed(templateName)->GetComponent<IObject>();
  if (!original) throw std::invalid_argument(templateName + " is not a thing for a room");
  const Vector2 point = room->Camera()->ScreenToWorldPoint(target.ScreenPoint());
  // The template itself stays out of the room: its guid tells the room what to make.
  const Ref<IObject> object = room->GenerateIObject(
      Json::Object({{"guid", original->PrefabGuid()},
                    {"pos", Vector3(point, InteractiveSystem::DRAG_Z_ORDER)}}));
  if (!object) throw std::runtime_error("the room would not take " + templateName);
  Step();
  return object;
}

void Player::Tap(const Target& target) {
  // Down takes a step of its own, so the finger is held for three steps before Up is sent.
  Down(0, target);
  Wait(kTapSteps);
  Up(0);
}

void Player::Drag(const Target& from, const Target& to, std::optional<int> steps) {
  // A target that can't be reached must fail before the finger is down.
  to.ScreenPoint();
  Down(0, from);
  Move(0, to, steps.value_or(kDragSteps));
  // Holds the finger still before letting go. A caller who gives `steps`, even the default number,
  // gets no rest.
  if (!steps) Wait(kRestSteps);
  Up(0);
}

Vector2& Player::HeldFinger(int finger) {
  // Indexing the map with a finger that isn't down would add it at a made-up point.
  if (!fingers.contains(finger)) {
    throw std::runtime_error(fmt::format("finger {} is not down", finger));
  }
  return fingers[finger];
}

void Player::Down(int finger, const Target& target) {
  RunningApp();
  if (finger < 0 || finger >= Input::kMaxTouches || fingers.contains(finger)) {
    throw std::runtime_error(fmt::format("finger {} is not free", finger));
  }
  // Found before the finger is recorded, so that a target that throws leaves the finger free.
  const Vector2 point = target.ScreenPoint();
  fingers[finger] = point;
  Input::SendTouch({Phase::Down, finger, point});
  Step();
}

void Player::Move(int finger, const Target& target, int steps) {
  const Vector2 from = HeldFinger(finger);
  // Fixed at the start: a node that moves meanwhile is not followed.
  const Vector2 to = target.ScreenPoint();
  for (int i = 1; i <= steps; ++i) {
    // Looked up anew each time, because a Step that quits the game empties the map and would leave
    // a kept reference dangling. With 4 steps the finger goes to 0.25, 0.5, 0.75 and 1 of the way.
    HeldFinger(finger) = engine::Lerp(from, to, float(i) / steps);
    Input::SendTouch({Phase::Move, finger, HeldFinger(finger)});
    Step();
  }
}

void Player::Up(int finger) {
  Input::SendTouch({Phase::Up, finger, HeldFinger(finger)});
  fingers.erase(finger);
  Step();
}

void Player::Type(std::string_view text) {
  RunningApp();
  Input::SendText(text);
  Step();
}

void Player::Back() {
  RunningApp();
  Input::SendBack();
  Step();
}

void Player::Pause() {
  // Lifts the held fingers where they are, with no step between them, before the app is paused.
  for (const auto& [finger, point] : std::exchange(fingers, {})) {
    Input::SendTouch({Phase::Up, finger, point});
  }
  RunningApp().SetPaused(true);
  RunningApp().SetPaused(false);
  Step();
}

void Player::Monkey(int steps) {
  RunningApp();
  while (!fingers.empty()) Up(fingers.begin()->first);
  // The frame is added so that a second call at a later frame plays differently, yet the same on a
  // rerun. It is made once, so a relaunch in the loop carries on with its gestures and chance.
  zorpa::Monkey monkey(options.seed + engine::Time::Frame());
  for (int i = 0; i < steps; ++i) {
    // Random play may answer yes to leaving the game.
    if (!IsRunning()) {
      Launch();
      Boot();
    }
    monkey.Act(*app, i + 1 == steps);
    Step();
  }
}

engine::Image Player::Screenshot() {
  // Stays empty if the step never calls the drawing function, which is reported below.
  std::optional<engine::Image> picture;
  Step([&] {
    engine::RenderTarget screen(engine::Screen::Width(), engine::Screen::Height());
    engine::DrawScreen(screen);
    picture = screen.ToImage();
  });
  if (!picture) throw std::runtime_error("the screen could not be drawn");
  return std::move(*picture);
}

void Player::Shot(const fs::path& pngFile) {
  const std::string bytes = Screenshot().ToPng();
  // Flushed before the test, so that a write that fails late is noticed here and not lost when the
  // stream closes.
  if (!(std::ofstream(pngFile, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + pngFile.string());
  }
}

}  // namespace zorpa
