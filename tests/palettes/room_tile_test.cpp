/*
 * Opens the list of rooms with a bare player and presses its tiles, once briefly and once for
 * long. A tap has to lead into the room in build mode, while a long press asks a question whose
 * answer decides about the room's two files.
 */
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/storage.h"
#include "engine/audio/audio.h"
#include "entities/interactive_system.h"
#include "palettes/build/scene_creator_palette.h"
#include "playtest/player.h"

namespace zorpa {
namespace {

TEST(RoomTile, OpensItsRoomInBuildModeWithTheWayToPlayMode) {
  Player player;
  player.Open("MyRooms");
  player.Tap("Tile2");
  player.Settle();
  player.Wait(60);
  // Fetched once and used for both modes, since the play button changes the mode within the same
  // room.
  const auto room = engine::FindComponent<InteractiveSystem>();
  const auto music = room->GetComponent<engine::AudioSource>();
  EXPECT_EQ(room->sceneId, "custom_rooms/room2");
  EXPECT_EQ(room->creator.palette->IsShowing, State::Visible);
  EXPECT_EQ(music->Clip()->Name(), "build");

  player.Tap("PlayButton");
  player.Wait(60);
  EXPECT_TRUE(room->IsPlayMode());
  EXPECT_EQ(music->Clip()->Name(), "apartment");
  EXPECT_TRUE(GameManager::Instance()->IsBackButtonShowing());
}

TEST(RoomTile, ALongPressOffersAResetAndOpensNothing) {
  Player player;
  player.Open("MyRooms");
  const char* const files[] = {"custom_rooms/room1.json", "custom_rooms/room1.png"};
  for (const char* file : files) StorageManager::Write(file, "{}");

  // Cancel goes first, because the files must survive it to be there for Yes.
  for (const std::string& answer : {std::string("Cancel"), std::string("Yes")}) {
    player.Down(0, "Tile1");
    player.Wait(66);
    // Nothing is offered after 66 steps; the question comes by step 96, with the finger still
    // down.
    EXPECT_FALSE(player.Find("Buttons/Yes"));
    player.Wait(30);
    player.Up(0);
    // Lifting the finger after a long press must not count as a tap on the tile.
    EXPECT_FALSE(SceneBuilder::IsSwitching());
    player.Tap("Buttons/" + answer);
    player.Wait(20);
    for (const char* file : files) EXPECT_EQ(StorageManager::IsFileExist(file), answer != "Yes");
  }
}

}  // namespace
}  // namespace zorpa
