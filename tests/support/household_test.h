#pragma once

#include <functional>

#include "engine/animation/particle_system.h"
#include "support/room_test.h"

namespace zorpa {

/// Plays with the game's own household templates in a bare room.
class HouseholdTest : public RoomTest {
 protected:
  static constexpr Vector2 kByTheWall{10, -8.2f};
  static constexpr Vector2 kOnTheLeft{5, -9.5f};
  static constexpr Vector2 kOnTheRight{15, -9.5f};

  void SetUp() override { Enter(); }

  template <class T = IObject>
  Ref<T> Put(const std::string& name, Vector2 place) {
    return Drop("household/" + name, place).template As<T>();
  }

  /// The `T` of that name that is part of the room, rather than of a palette.
  template <class T>
  static Ref<T> Part(std::string_view name) {
    for (const Ref<Node>& node : NodesNamed(name)) {
      if (const Ref<T> part = node->GetComponent<T>(); part && part->iSystem) return part;
    }
    return {};
  }

  void TapAndWait(const Target& target, int steps = kRest) {
    player.Tap(target);
    player.Wait(steps);
  }

  /// Carries an object until its middle is at a point of the world, and keeps hold of it.
  void Hold(Ref<IObject> object, Vector2 place, int steps) {
    player.Down(0, object);
    player.Move(0, Target::World(place - Vector2(0, object->elevationOffset)), 5);
    player.Wait(steps);
  }

  void LetGo() {
    player.Up(0);
    player.Wait(kRest);
  }

  /// Whether a finger on the object gets hold of it.
  bool CanTake(Ref<IObject> object) {
    player.Down(0, Target::World(object->Bounds().Center()));
    player.Wait(20);  // Too long for a tap.
    const bool taken = object->IsDragged();
    if (taken) player.Move(0, Target::World(kOnTheLeft), 5);
    player.Wait(taken ? kRest : 0);
    LetGo();
    return taken;
  }

  static bool IsEmitting(Ref<engine::Component> prop) {
    return std::ranges::any_of(prop->GetComponentsInChildren<engine::ParticleSystem>(),
                               &engine::ParticleSystem::IsEmitting);
  }

  /// Closes the window, changes the room file and comes back.
  void ReturnWith(const std::function<void(Json&)>& change) {
    player.Relaunch();
    Json file = StorageManager::ReadJson("test.json");
    change(file);
    StorageManager::TryWrite("test.json", file.Dump());
    Enter();
  }

  Ref<IObject> Invite(Vector2 place) { return Drop("characters/cast/Ruby", place); }
};

}  // namespace zorpa
