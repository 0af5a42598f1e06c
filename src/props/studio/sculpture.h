#pragma once

#include <vector>
#include "engine/animation/particle_system.h"
#include "entities/simple.h"
#include "entities/unmovable.h"

namespace zorpa {

/// A block that a chisel carves stage by stage. Every second tap undoes one.
class IOSculpture : public Unmovable<IOSimple> {
 public:
  static void Describe(engine::Schema<IOSculpture>& schema);

  void Init() override;
  /// Adds the stage as "state", a number.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// One stage on. False when it is finished.
  bool ChangeSprite();

 private:
  int LastStage() const { return static_cast<int>(spritesToChange.size()) - 1; }
  void ShowStage(int stage);

  std::vector<Ref<engine::Sprite>> spritesToChange;
  Ref<engine::ParticleSystem> poofEffect;
  bool isCompletedAtStart = true;

  int currentIndex = 0;
  int tapCount = 0;
};

}  // namespace zorpa
