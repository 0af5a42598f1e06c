/*
 * Plays the game from commands on standard input and prints one JSON reply for each. Options are
 * parsed first and then the player is made, which boots the game unless a fixture scene was named.
 * The exit code is 0 only if every command succeeded and the engine reported no error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"

namespace {

using namespace zorpa;

/// Runs standard input to its end. False when a command failed or the engine caught an error.
bool Play(Player& player) {
  bool isClean = true;
  for (std::string line; std::getline(std::cin, line);) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    // Blank lines and comments get no reply.
    if (start == line.npos || line[start] == '#') continue;
    Json reply = RunCommand(player, line);
    // Empties the engine's list after each command, so an error shows up in the reply of the
    // command that caused it.
    for (const std::string& error : engine::TakeReportedErrors()) reply.Edit("caught").Push(error);
    isClean = isClean && reply["ok"].AsBool() && !reply.Has("caught");
    std::cout << reply.Dump() << std::endl;
  }
  player.Quit();
  // Quitting can report errors too. No reply is left to carry them, but they still count.
  return isClean && engine::TakeReportedErrors().empty();
}

}  // namespace

int main(int argc, char** argv) try {
  PlayerOptions options{.returning = false};
  std::string size = "1280x720";

  CLI::App flags("Plays Zorpa from commands on standard input: see docs/playtest.md.");
  flags.add_option_function<std::string>(
      "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
      "Keep the game's files here, and not in a temporary folder");
  flags.add_option("--size", size, "The screen's size")->capture_default_str();
  flags.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  flags.add_option_function<std::string>(
      "--clock", [&](const std::string& time) { options.clock = LocalTime(time); },
      "Start the wall clock here, as YYYY-MM-DDTHH:MM:SS in local time, not at the device's");
  flags.add_flag("--returning", options.returning, "The tutorial and the terms are already done");
  flags.add_option("--fixture", options.scene, "Open this scene of tests/content, not the game");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests such as --help end here. Faulty flags go on to the handler at the end of main.
    return flags.exit(request);
  }

  options.size = engine::ScreenSize::Parse(size);
  options.withTestContent = !options.scene.empty();
  Player player(options);
  if (options.scene.empty()) player.Boot();
  return Play(player) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zorpa-playtest: " << error.what() << '\n';
  return 1;
}
