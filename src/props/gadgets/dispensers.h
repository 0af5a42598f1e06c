#pragma once

#include <string>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "entities/simple.h"

namespace zorpa {

/// A machine that puts a surprise into its empty slot at a tap.
class IOAnimatedObjectSpawner : public IObject {
 public:
  static void Describe(engine::Schema<IOAnimatedObjectSpawner>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;
  void OnChildRemoved(Ref<IEntity> child) override;

 private:
  void spawnObject(Ref<IObject> prefab);

  std::vector<Ref<IObject>> items;
  Ref<Node> slot;
  /// Brings the item out. Without one, it glides between the two local points.
  Ref<engine::Animator> animator;
  Vector3 startPoint{0};
  Vector3 endPoint{0};
  float lerpTime = 0.5f;
  engine::Ease easeType = engine::Ease::InBack;

  Ref<IObject> _child;
  engine::Tween glide;
};

/// A heap from which every touch pulls a new thing.
class IOInstantiate : public IOSimple {
 public:
  static void Describe(engine::Schema<IOInstantiate>& schema);

  void Init() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;

 private:
  std::vector<Ref<IObject>> Items;
  std::string spawnSound;
};

}  // namespace zorpa
