#pragma once

#include "engine/render/sprite_renderer.h"
#include "entities/scrolling_object.h"
#include "support/room_test.h"

namespace zorpa {

/// Plays in one of the ready-made rooms.
class OutingTest : public RoomTest {
 protected:
  explicit OutingTest(std::string island) : island(std::move(island)) { player.Room(this->island); }

  void ComeBack() {
    player.Relaunch();
    player.Room(island);
  }

  /// Comes back to a room that holds only these records.
  void ComeBackTo(const Json& items) {
    const std::string file = Room()->sceneId + ".json";
    player.Relaunch();
    StorageManager::Write(file, Json::Object({{"items", items}}).Dump());
    player.Room(island);
  }

  void LookAt(float x) {
    Room()->ScrollingListner()->ChangeCameraPosition(x);
    player.Wait(kRest);
  }

  /// The things of that name, in the order of the tree.
  template <class T = IObject>
  static std::vector<Ref<T>> All(const std::string& name) {
    std::vector<Ref<T>> found = Room()->GetComponentsInChildren<T>();
    std::erase_if(found,
                  [&](Ref<T> one) { return IEntity::ChangeObjectName(one->Name()) != name; });
    return found;
  }
  Ref<IObject> Thing(const std::string& name) const { return player.Find<IObject>(name); }

  static std::string PictureOf(Ref<engine::Component> thing) {
    return thing->GetComponent<engine::SpriteRenderer>()->GetSprite()->Name();
  }

  /// Picks an object up, or carries on with it, until its origin hovers at a point of the world.
  void Hold(Ref<IObject> object, Vector2 place, int steps = kRest) {
    if (!object->IsDragged()) {
      grip = object->TouchCollider()->Bounds().Center() - Vector2(object->Position());
      player.Down(0, object);
    }
    player.Move(0, Target::World(place + grip - Vector2(0, object->elevationOffset)), 10);
    player.Wait(steps);
  }
  void LetGo() {
    player.Up(0);
    player.Wait(kRest);
  }

  /// The colour that the screen shows at a point of the world.
  Color ColorAt(Vector2 point) {
    const Vector2 pixel = Target::World(point).ScreenPoint();
    const engine::Image screen = player.Screenshot();
    return screen.Pixel(static_cast<int>(pixel.x), screen.Height() - static_cast<int>(pixel.y));
  }

 private:
  std::string island;
  Vector2 grip{0};
};

}  // namespace zorpa
