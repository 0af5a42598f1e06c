/*
 * Drives a player through the opening screens, for tests that derive from it. Each step taps or
 * goes back and then waits on a condition, not a fixed time, so the next step starts from a scene
 * that is ready. The steps build on each other: SkipToHome boots the game, and PressPlay needs the
 * home screen it ends on.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "navigation/theme_cell.h"
#include "playtest/player.h"

namespace zorpa {

/// A player on the way from launch to a room.
class Journey : public testing::Test {
 protected:
  static constexpr int kSecond = engine::Time::kStepsPerSecond;

  explicit Journey(PlayerOptions options = {}) : player(std::move(options)) {}

  static std::string SceneName() { return engine::Scenes::Active()->Name(); }
  // A node that exists but is switched off, itself or through a parent, does not count.
  bool Shows(std::string_view name) const {
    const Ref<Node> node = player.Find(name);
    return node && node->ActiveInHierarchy();
  }

  // The name alone is not enough, since the switch may still be going on when the new scene is
  // already the active one.
  void ArriveAt(const std::string& scene) {
    player.WaitUntil([&] { return SceneName() == scene && !SceneBuilder::IsSwitching(); });
  }
  void WaitFor(std::string_view name) {
    player.WaitUntil([&] { return Shows(name); });
  }
  void SkipToHome() {
    player.Boot();
    WaitFor("Skip");
    player.Tap("Skip");
    ArriveAt("HomeScreen");
    player.Wait(kSecond);
  }
  void PressPlay() {
    player.Tap("PlayButton");
    ArriveAt("ThemeSelectionScene");
  }
  void BackToThemes() {
    player.Back();
    ArriveAt("ThemeSelectionScene");
  }

  static Ref<ThemeDataCell> Row(ThemeNames theme) {
    for (const auto& row : engine::FindComponents<ThemeDataCell>()) {
      if (row->scenesData->themeName == theme) return row;
    }
    return {};
  }
  // The theme must have a row in the open scene, because the result of Row is used unchecked.
  static std::vector<Ref<SceneSelectionBtn>> Slots(ThemeNames theme = ThemeNames::Apartment) {
    return Row(theme)->GetComponentsInChildren<SceneSelectionBtn>();
  }

  Player player;
};

}  // namespace zorpa
