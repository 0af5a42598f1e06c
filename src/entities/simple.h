#pragma once

#include "entities/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

/// The plain movable prop, on which most others build.
class IOSimple : public IObject {
 public:
  static void Describe(engine::Schema<IOSimple>& schema);

  void Init() override;
  void OnMoved(Vector2 moveVector) override;
  void OnReleased() override;
  /// Hops, shrinks and is gone. A character's outfit refuses.
  bool OnDump() override;

  /// Also works on a template.
  Ref<engine::Sprite> GetSprite() const;

  MergeID mergerID = MergeID::DEFAULT;
  Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  engine::Routine DumpAnimation();

  engine::RoutineHandle dumpCoroutine;
};

}  // namespace zorpa
