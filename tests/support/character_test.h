#pragma once

#include <gtest/gtest.h>

#include "app/storage.h"
#include "characters/baby_character.h"
#include "characters/character_behaviour.h"
#include "characters/character_parts.h"
#include "engine/render/sprite_renderer.h"
#include "entities/interactive_system.h"
#include "palettes/characters/batch_palette_content.h"
#include "palettes/characters/character_palette.h"
#include "playtest/player.h"

namespace zorpa {

/// Plays in an empty room with both palettes. The floor is below y -7.5.
class CharacterTest : public ::testing::Test {
 protected:
  static constexpr int kRest = 70;

  CharacterTest() { Enter(); }
  void TearDown() override { EXPECT_EQ(engine::TakeReportedErrors(), std::vector<std::string>{}); }

  void Enter(std::string_view roomId = "nursery") {
    player.Open("nursery",
                RoomConfig(IslandNames::None, ThemeNames::None, TownType::PremadeTown, roomId));
    player.Wait(kRest);
  }
  void Relaunch() {
    player.Relaunch();
    Enter();
  }
  void Tap(const Target& target) {
    player.Tap(target);
    player.Wait(kRest);
  }
  Ref<IObject> Put(const std::string& name, float x, float y = -10) {
    const Ref<IObject> object = player.Spawn(name, Target::World({x, y}));
    player.Wait(kRest);
    return object;
  }
  /// Furniture is fixed in play mode, so it finds no depth by itself.
  void Furnish(const std::string& name, float x) {
    Put("templates/home/" + name, x)->PlaceAt({x, -8.4f, -12});
  }
  /// Drags it until its origin is at a point of the world, and lets go.
  void Carry(Ref<IObject> object, Vector2 to) {
    Hold(object, to);
    player.Up(0);
    player.Wait(kRest);
  }
  void Hold(Ref<IObject> object, Vector2 at) {
    Vector2 finger = object->TouchCollider()->Bounds().Center();
    player.Down(0, Target::World(finger));
    finger.y += 1;
    player.Move(0, Target::World(finger), 4);
    player.Wait(kRest);
    player.Move(0, Target::World(finger + at - Vector2{object->Position()}), 10);
    player.Wait(kRest);
  }
  /// Out of the drawer, which is closed again.
  template <class T = CharacterBehaviour>
  Ref<T> MoveIn(const std::string& category, const std::string& name, Vector2 at) {
    Tap("CharactersButton");
    Tap(category);
    Carry(player.Find<T>(name), at);
    Tap("CharactersButton");
    return player.Find<T>(name);
  }

  Ref<CharacterPalette> Palette() const {
    return engine::FindComponent<InteractiveSystem>()->gameplay.palette;
  }
  /// The name of the sprite on a node of a figure; empty for none.
  static std::string Shown(Ref<IObject> figure, std::string_view part) {
    const auto renderer =
        figure->GetNode()->FindBelow(part)->GetComponent<engine::SpriteRenderer>();
    return renderer->GetSprite() ? renderer->GetSprite()->Name() : "";
  }
  static Vector2 Where(Ref<IObject> figure, std::string_view part) {
    return figure->GetNode()->FindBelow(part)->Position();
  }
  static std::string Held(Ref<CharacterBehaviour> character, int hand) {
    const Ref<IObject> held = character->Hands()[hand]->Child();
    return held ? held->Name() : "";
  }
  static std::string GuidOf(std::string_view path) {
    if (const auto entity = engine::LoadAsset<IEntity>(path)) return entity->PrefabGuid();
    return engine::LoadAsset<engine::Sprite>(path)->Guid();
  }
  static int Count(std::string_view name) { return NodesNamed(name).size(); }

  Player player;
};

}  // namespace zorpa
