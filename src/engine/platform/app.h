#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ScreenSize {
  int width = 1280;
  int height = 720;

  /// Reads "1280x720". Throws `std::invalid_argument` for other text, and for a size that is tiny,
  /// huge or shaped outside 4:3 to 21:9.
  static ScreenSize Parse(std::string_view text);
  /// The largest size of an allowed shape that fits in this one.
  ScreenSize Fitted() const;
};

struct AppOptions {
  /// In place of the user's own.
  std::optional<std::filesystem::path> dataFolder;
  ScreenSize size;
  std::optional<std::uint64_t> seed;
  bool isDebugBuild = false;
};

/// One run of the game, from launch to quit. There is one at a time; all class-wide state ends
/// with it.
class App {
 public:
  /// Throws, having changed nothing, when the content or the data folder can't be used.
  explicit App(const AppOptions& options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Pauses, which is what saves the room, then quits.
  ~App();

  /// A sixtieth of a second. `draw` is called when the picture is ready, if anyone is watching.
  void Step(const std::function<void()>& draw = {});
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }

  /// Ends the run after this step.
  static void RequestQuit();
  static bool IsQuitRequested();
  static bool IsDebugBuild();

 private:
  bool paused = false;
};

}  // namespace engine
