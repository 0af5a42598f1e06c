/*
 * Opens the reset screen over a running scene and checks how it shares the buttons, the back key
 * and the stored files with the game. The last test covers GameUpdater, which decides by itself
 * whether to offer the same kind of reset.
 */
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "app/screen_manager.h"
#include "app/screen_shot_camera.h"
#include "app/storage.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "playtest/player.h"

namespace zorpa {
namespace {

void OpenReset(Player& player) {
  ScreenManager::SetScreen(ScreenManager::LoadScreen("GameUpdate"));
  player.Wait(30);
}

TEST(Screens, AnOpenScreenTakesTheBackKeyAndGivesTheButtonsBack) {
  Player player;
  player.Open("porch");
  player.Open("stage");
  const auto game = GameManager::Instance();
  // Both buttons start in the state opposite to the one an open screen needs, so closing it has to
  // restore remembered states and not just defaults.
  game->screenShotCamera->ToggleButtonVisibility(State::Visible);
  game->ToggleBackButtonVisibility(State::Hidden);

  OpenReset(player);
  // Opening a second time replaces the first screen; two would otherwise lie on top of each other.
  OpenReset(player);
  EXPECT_EQ(engine::FindComponents<UIScreen>().size(), 1);
  EXPECT_FALSE(game->screenShotCamera->IsShowing());
  player.Tap("BackButton");
  player.Settle();
  EXPECT_FALSE(engine::FindComponent<UIScreen>());
  EXPECT_EQ(engine::Scenes::Active()->Name(), "stage");
  EXPECT_TRUE(game->screenShotCamera->IsShowing());
  EXPECT_FALSE(game->IsBackButtonShowing());
}

TEST(Screens, TheResetScreenErasesOnlyOnYes) {
  Player player;
  player.Open("stage");
  StorageManager::Write("custom_rooms/a.json", "{}");
  OpenReset(player);
  player.Tap("Question/Keep");
  EXPECT_TRUE(StorageManager::IsFileExist("custom_rooms/a.json"));

  OpenReset(player);
  player.Tap("Question/Erase");
  player.WaitUntil([] { return !ScreenManager::CurrentScreen(); });
  EXPECT_FALSE(StorageManager::IsFileExist("custom_rooms/a.json"));
  // The files go but the folder stays.
  EXPECT_TRUE(std::filesystem::exists(StorageManager::ExternalLocation() + "custom_rooms"));
  EXPECT_GT(std::stoll(engine::Preferences::GetString("LAST_ERASED_TIME")), 1'600'000'000);
}

TEST(GameUpdater, OffersAResetOnlyForAStoreThatItHasNotSeenEmpty) {
  for (const bool isNewPlayer : {true, false}) {
    Player player{Fixture("stage")};
    const auto offers = [&] {
      const auto updater =
          engine::Instantiate(engine::LoadAsset<Node>("templates/reset/GameUpdater"));
      player.Wait(2);
      return updater->Find("Question")->ActiveSelf();
    };
    // A new player's updater runs once while the store is still empty. Having seen that, it must
    // stay quiet later, even when files exist. For the old player the files are there before its
    // first run, so it asks.
    if (isNewPlayer) EXPECT_FALSE(offers());
    // IsStorageEmpty() still answers true with one file at the top level, so it takes two for the
    // store to count as used.
    StorageManager::Write("a", "");
    StorageManager::Write("b", "");
    EXPECT_EQ(offers(), !isNewPlayer);
    if (isNewPlayer) continue;
    player.Tap("Question/Erase");
    EXPECT_FALSE(StorageManager::IsFileExist("a"));
    EXPECT_EQ(engine::Preferences::GetString("reset_key"), "v17");
  }
}

}  // namespace
}  // namespace zorpa
