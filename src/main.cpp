/*
 * Turns the command line into app options and a window, starts the game on them and returns when
 * the window's loop ends. The window comes before the app because the app takes the size that the
 * window settled on, and the game's classes are registered before the game starts.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game.h"
#include "app/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) try {
  engine::AppOptions options;
  std::string size = "1280x720";
  bool fullscreen = false;

  CLI::App flags("Zorpa, a pretend-play game for young children.");
  flags.set_version_flag("--version", "Zorpa " + engine::Device::AppVersion());
  flags.add_option_function<std::string>(
      "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
      "Keep rooms, settings and photos in this folder");
  flags.add_option("--size", size, "The window's size, from 4:3 to 21:9")->capture_default_str();
  flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  }

  engine::Window window("Zorpa", engine::ScreenSize::Parse(size), fullscreen);
  options.size = window.GameSize();
  engine::App app(options);
  engine::Audio::OpenDevice();
  zorpa::RegisterGameClasses();
  zorpa::StartGame();
  // With no scene at index 0, a premade apartment is opened directly.
  if (engine::Scenes::NameAt(0).empty()) {
    using zorpa::IslandNames, zorpa::ThemeNames;
    zorpa::GameManager::LoadScene(
        "Apartment01", zorpa::PremadeRoomConfig(IslandNames::Apartment01, ThemeNames::Apartment));
  }
  window.Run(app);
} catch (const std::exception& error) {
  std::cerr << "zorpa: " << error.what() << '\n';
  return 1;
}
