/*
 * Checks that a scene's configuration survives as plain JSON: setters store enum values under
 * their names, and getters turn those names back into enum values. The expected text fixes key
 * order as well as content.
 */
#include "app/scene_config.h"

#include <gtest/gtest.h>

namespace zorpa {
namespace {

using namespace QX_JSONHelper;

TEST(SceneConfig, StoresMembersByNameAndMovesARewrittenKeyToTheEnd) {
  Json config = PremadeRoomConfig(IslandNames::Pirate04, ThemeOf(IslandNames::Pirate04));
  // The world key moves behind sceneId here, because rewriting a key puts it last instead of
  // keeping its old place.
  SetWorldName(config, IslandNames::SceneCreator);
  SetTownName(config, TownNames::Blank);
  EXPECT_EQ(config.Dump(), R"({"playMode":true,"themeName":"Pirate","nextSceneType":"GAME_SCENE",)"
                           R"("slotID":"premade_rooms/","sceneId":"premade_rooms/Pirate/Pirate04",)"
                           R"("worldName":"SceneCreator","townName":"Blank"})");
  EXPECT_EQ(GetWorldName(config), IslandNames::SceneCreator);
}

TEST(SceneConfig, WhatItDoesNotKnowReadsAsTheFallback) {
  // Covers a name in the wrong case, a null, a string no scene type matches and two absent keys.
  // An absent town reads as Dwelloro, not None.
  const Json config = Json::Object({{"worldName", "apartment01"},
                                    {"sceneId", nullptr},
                                    {"nextSceneType", "PRE_SCENE_SELECTION"}});
  EXPECT_EQ(GetWorldName(config), IslandNames::None);
  EXPECT_EQ(GetThemeName(config), ThemeNames::None);
  EXPECT_EQ(GetTownName(config), TownNames::Dwelloro);
  EXPECT_EQ(GetNextSceneType(config), SceneType::NONE);
  EXPECT_FALSE(GetSceneIDName(config));
}

}  // namespace
}  // namespace zorpa
