#pragma once

#include <vector>

#include "common/vocabulary.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

class InteractiveSystem;

/// Clouds that drift across the view, and come round again out of sight.
class CloudsMoveEffect : public engine::Component {
 public:
  static void Describe(engine::Schema<CloudsMoveEffect>& schema);

  float LeftLimit() const;
  float RightLimit() const;

 protected:
  void OnStarted() override;

 private:
  void OnUpdate() override;

  std::vector<Ref<Node>> cloudsTransforms;
  bool moveLeftDir = false;
  Vector2 speedRange{0};  ///< The slowest and the fastest, in world units a second.
  /// The room that it lies in by default.
  Ref<InteractiveSystem> iSystem;
  std::vector<float> moveSpeeds;
};

/// A dance floor that flashes through its colours.
class DancePlatform : public engine::Component {
 public:
  static void Describe(engine::Schema<DancePlatform>& schema);

  Ref<engine::SpriteRenderer> colorSprite;
  std::vector<Color> colorLists;

 protected:
  void OnStarted() override;

 private:
  engine::Routine Flash();
};

/// Plays "anim0" once the room can be seen.
class PlayAnimation : public engine::Component {
 public:
  static void Describe(engine::Schema<PlayAnimation>& schema);

  Ref<engine::Animator> animator;

 protected:
  void OnStarted() override;
};

}  // namespace zorpa
