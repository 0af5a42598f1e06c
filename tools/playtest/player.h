#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/app.h"
#include "engine/render/image.h"
#include "playtest/target.h"

namespace zorpa {

class IObject;

/// A folder that is removed with all in it.
struct TemporaryFolder {
  TemporaryFolder();
  ~TemporaryFolder();
  std::filesystem::path path;
};

struct PlayerOptions {
  /// A scene to open directly, without the game's start. With none, the world is empty until
  /// `Boot`.
  std::string scene;
  /// With none, a temporary one that goes with the player.
  std::optional<std::filesystem::path> dataFolder;
  engine::ScreenSize size;
  std::uint64_t seed = 1;
  /// What the wall clock reads at the first launch. With none, it starts at the device's time at
  /// each launch.
  std::optional<std::chrono::system_clock::time_point> clock;
  /// Mounts tests/content beside the game's.
  bool withTestContent = true;
  /// The tutorial and the terms are already done.
  bool returning = true;
};

/// `YYYY-MM-DDTHH:MM:SS` in the device's time zone, as a room's clock would show it. Throws on
/// anything else, such as a day that the month doesn't have.
std::chrono::system_clock::time_point LocalTime(const std::string& text);

/// The scene tests/content/scenes/…/`scene`.json.
inline PlayerOptions Fixture(std::string scene) { return {.scene = std::move(scene)}; }

/// Plays the real game through the real input path, with no window and as fast as it will go.
/// What can't be done throws. Every touch takes a step.
class Player {
 public:
  explicit Player(PlayerOptions options = {});
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player();

  /// Starts the game as its program does, unless that has been done.
  void Boot();
  /// Quits as closing the window does, and launches again on the same data folder.
  void Relaunch();
  void Quit();
  bool IsRunning() const { return app.has_value(); }

  void Wait(int steps = 1);
  /// Throws when `done` is still false after `limit` steps.
  void WaitUntil(const std::function<bool()>& done, int limit = 3000);

  /// Until no scene switch runs.
  void Settle();
  /// Boots, switches scene as the game does, and settles. A history that is still empty starts at
  /// the home screen.
  void Open(const std::string& scene, const Json& config = {});
  /// Opens a ready-made room, such as "Apartment01", as its theme's row would.
  void Room(const std::string& island);
  /// Puts a copy of a template, given by its path or the end of it, in the room and releases it.
  Ref<IObject> Spawn(const std::string& templateName, const Target& target);

  void Tap(const Target& target);
  /// Moves there in `steps` and lets go at once. Without `steps` it takes its time, and rests at
  /// the end so that what it carries catches up.
  void Drag(const Target& from, const Target& to, std::optional<int> steps = {});
  void Down(int finger, const Target& target);
  void Move(int finger, const Target& target, int steps = 1);
  void Up(int finger);
  void Type(std::string_view text);
  void Back();
  /// Goes to the background and comes back.
  void Pause();
  /// Random play with up to five fingers, back and pause. The same seed plays the same.
  void Monkey(int steps);

  /// Takes a step and gives its picture.
  engine::Image Screenshot();
  void Shot(const std::filesystem::path& pngFile);

  /// The `T` on the first node of that name, or end of a path, that has one; `T` may be `Node`.
  /// Active nodes come first. Empty when there is none.
  template <class T = Node>
  Ref<T> Find(std::string_view name) const {
    for (const Ref<Node>& node : NodesNamed(name)) {
      if constexpr (std::is_same_v<T, Node>) {
        return node;
      } else if (Ref<T> component = node->GetComponent<T>()) {
        return component;
      }
    }
    return {};
  }

  const std::filesystem::path& DataFolder() const { return *options.dataFolder; }

 private:
  void Launch();
  void BootAndSettle();
  engine::App& RunningApp();
  void Step(const std::function<void()>& draw = {});
  Vector2& HeldFinger(int finger);

  PlayerOptions options;
  std::optional<TemporaryFolder> temporaryFolder;
  std::optional<engine::App> app;
  bool booted = false;
  std::map<int, Vector2> fingers;
};

}  // namespace zorpa
