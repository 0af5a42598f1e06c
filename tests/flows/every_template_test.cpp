/*
 * Puts the game's thing templates and palette characters into one room and checks that they are
 * still there after a relaunch. The fixture enters the room, a test fills it with its share, and a
 * census on either side of the relaunch is compared.
 */
#include <gtest/gtest.h>

#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"
#include "palettes/system_tab.h"
#include "support/error_log.h"
#include "support/tour.h"

namespace zorpa {
namespace {

constexpr int kShares = 4;
constexpr int kRestSteps = 70;
constexpr const char* kRoom = "SceneCreator";

class EveryTemplate : public testing::TestWithParam<int> {
 protected:
  EveryTemplate() { Visit(player, kRoom); }

  void ExpectAllBackAfterALaunch() {
    // Things still falling or moving would make the two censuses differ.
    player.Wait(kRestSteps);
    const Census before = TakeCensus();
    player.Relaunch();
    Visit(player, kRoom);
    EXPECT_EQ(Changes(before, TakeCensus()), "");
  }

  static Ref<InteractiveSystem> Room() { return engine::FindComponent<InteractiveSystem>(); }

  // Declared before the player, so it is built first and outlives it.
  ErrorLog log;
  Player player{{.withTestContent = false}};
};

TEST_P(EveryTemplate, OfAThingSpawnsSavesAndReloads) {
  const std::vector<std::string> things = ThingTemplates();
  ASSERT_GT(things.size(), 100);
  for (std::size_t i = GetParam(); i < things.size(); i += kShares) {
    // The factor 7 spreads neighbours out: things 0, 4 and 8 land at x = 2, 30 and 21, and x stays
    // within 2 to 38.
    EXPECT_TRUE(player.Spawn(things[i], Target::World({2.f + i * 7 % 37, -9}))) << things[i];
  }
  ExpectAllBackAfterALaunch();
  EXPECT_EQ(log.Take(), std::vector<std::string>{});
}

TEST_P(EveryTemplate, OfACharacterMovesInSavesAndReloads) {
  int seen = 0;
  std::size_t placed = 0;
  for (const std::string& path : engine::Assets::Mount("game")->AssetPaths()) {
    const auto character = engine::LoadAsset<PaletteObject>(path);
    // The count rises only for real characters, so the shares stay even however the other assets
    // are spread.
    if (!character || character.As<PalettePlaceHolder>() || seen++ % kShares != GetParam())
      continue;
    ISystemTab::AddObjectTo(character, Room()->gameplay.Tab);
    ++placed;
  }
  Visit(player, kRoom);
  EXPECT_EQ(Room()->gameplay.paletteObjects.size(), placed);
  ExpectAllBackAfterALaunch();
  EXPECT_EQ(log.Take(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Share, EveryTemplate, testing::Range(0, kShares));

}  // namespace
}  // namespace zorpa
