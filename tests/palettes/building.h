/*
 * Puts a test into a custom room in build mode and supplies the gestures that palette tests share.
 * The constructor enters the room and taps the build button; after that a test browses to a
 * subcategory, pulls a card out and looks at the room, the cards or the files written. The static
 * accessors look the room up on each call, so they also work after a relaunch.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "entities/interactive_system.h"
#include "palettes/build/creator_content.h"
#include "palettes/build/scene_creator_palette.h"
#include "playtest/player.h"

namespace zorpa {

/// An empty room of the player's own, switched to build mode.
class Building : public testing::Test {
 protected:
  // A fixed number of steps, not a condition: whatever takes longer than 70 steps is checked too
  // early.
  static constexpr int kSettleSteps = 70;

  Building() {
    Enter();
    SwitchMode("BuildButton");
  }

  void Enter() {
    player.Open("SceneCreator", RoomConfig(IslandNames::Apartment03, ThemeNames::Apartment,
                                           TownType::CustomTown, "custom_rooms/mine"));
  }
  // Does not tap the build button again, so a test that needs build mode afterwards has to call
  // SwitchMode.
  void Relaunch() {
    player.Relaunch();
    Enter();
  }
  void SwitchMode(const char* button) {
    player.Tap(button);
    player.Wait(kSettleSteps);
  }

  static Ref<InteractiveSystem> Room() { return engine::FindComponent<InteractiveSystem>(); }
  static Ref<SceneCreatorPalette> Palette() { return Room()->creator.palette; }
  static const PaletteWrappers& Cards() { return Palette()->content->Wrappers(); }
  static Target At(Ref<IEntity> entity) { return Target::World(entity->Bounds().Center()); }
  // The point comes from the loaded object, so the card must have finished loading. An index past
  // the list throws.
  static Target Card(int index) { return At(Cards().at(index)->loadedObject); }

  void Browse(const std::string& category, const std::string& subCategory) {
    player.Tap("Categories/" + category);
    player.Wait();
    player.Tap("Strip/" + subCategory);
    player.Wait(kSettleSteps);
  }

  /// Pulls a card out, and holds what comes of it at a point of the room.
  Ref<IObject> Hold(int card, Vector2 point) {
    // The finger is still down on return, and the caller has to lift it with player.Up(0).
    player.Down(0, Card(card));
    player.Move(0, Target::World(point), 30);
    player.Wait(20);
    return Room()->SelectedIObject();
  }
  Ref<IObject> Place(int card, Vector2 point) {
    // The object is fetched before the release, while it is still the selected one.
    const Ref<IObject> object = Hold(card, point);
    player.Up(0);
    player.Wait(kSettleSteps);
    return object;
  }

  Json SavedRoom() {
    player.Pause();
    // A file that is missing or does not parse gives an empty Json, so a check for zero items
    // alone does not prove that a save took place.
    return Json::Parse(Read("Storage/custom_rooms/mine.json")).value_or(Json());
  }
  std::string Events() const { return Read("analytics.jsonl"); }

  Player player;

 private:
  std::string Read(const char* file) const {
    return engine::ReadFile(player.DataFolder() / file).value_or("");
  }
};

}  // namespace zorpa
