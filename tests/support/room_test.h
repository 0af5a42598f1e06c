#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/scene_config.h"
#include "app/storage.h"
#include "engine/scene/assets.h"
#include "entities/interactive_system.h"
#include "entities/object.h"
#include "playtest/player.h"

namespace zorpa {

/// Plays in a room that is saved as "test.json".
class RoomTest : public testing::Test {
 protected:
  /// Long enough for any fall or slide.
  static constexpr int kRest = 70;

  void Enter(const std::string& scene = "BareRoom", const char* mode = "playMode") {
    Json config = Json::Object({{"sceneId", " test "}, {mode, true}});
    QX_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
    player.Open(scene, config);
  }

  /// Closes the window and comes back.
  void Return(const std::string& scene = "BareRoom") {
    player.Relaunch();
    Enter(scene);
  }

  static Ref<InteractiveSystem> Room() { return engine::FindComponent<InteractiveSystem>(); }

  /// Lets a new object go at a point of the world, and waits for it to settle.
  Ref<IObject> Drop(const std::string& name, Vector2 place, int rest = kRest) {
    const auto original = engine::LoadAsset<IObject>("templates/" + name);
    const auto object =
        engine::Instantiate(original, Vector3(place, -45), engine::kNoRotation, Room()->GetNode());
    object->SetISystem(Room());
    const bool wasStatic = object->IsStatic();
    object->SetIsStatic(false);
    object->OnReleased();
    object->SetIsStatic(wasStatic);
    player.Wait(rest);
    return object;
  }

  /// Carries an object by hand until its origin is at a point of the world, and lets go.
  void Carry(Ref<IObject> object, Vector2 place) {
    const Vector2 grip = object->TouchCollider()->Bounds().Center() - Vector2(object->Position());
    player.Down(0, object);
    player.Move(0, Target::World(place + grip - Vector2(0, object->elevationOffset)), 10);
    player.Wait(kRest);
    player.Up(0);
    player.Wait(kRest);
  }

  /// The object of that name that is part of the room, rather than of a palette.
  static Ref<IObject> Thing(std::string_view name) {
    for (const Ref<Node>& node : NodesNamed(name)) {
      if (const auto object = node->GetComponent<IObject>(); object && object->iSystem)
        return object;
    }
    return {};
  }

  /// The end of the path of what holds the object; empty when it stands free.
  static std::string HolderOf(Ref<IEntity> object) {
    const Ref<IEntity> holder = object->Parent();
    if (!holder) return {};
    const std::string name = IEntity::ChangeObjectName(holder->Name());
    const std::string piece = IEntity::GetParentName(holder);
    return name == piece ? name : piece + "/" + name;
  }

  /// The household and test objects in the room, by name, with its holder.
  static std::multimap<std::string, std::string> Inventory() {
    std::multimap<std::string, std::string> things;
    for (const auto& object : Room()->GetComponentsInChildren<IObject>()) {
      if (!object->iSystem) continue;  // A preview in the build palette.
      const std::string& path = object->AssetPath();
      if (!path.starts_with("templates/home/") && !path.starts_with("templates/holders/")) continue;
      things.emplace(IEntity::ChangeObjectName(object->Name()), HolderOf(object));
    }
    return things;
  }

  Player player;
};

}  // namespace zorpa
