#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "entities/simple.h"
#include "palettes/expressions/animation_asset_manager.h"
#include "palettes/swipe.h"

namespace zorpa {

class AnimationPalette;

/// The expression that follows the finger, and passes to whoever's head it is held over.
class AnimationThumbnail : public IOSimple {
 public:
  static void Describe(engine::Schema<AnimationThumbnail>& schema);

  void SetData(const AnimationInfo& info);

  void Init() override;
  /// Of a character, only the head counts.
  bool IsOverlapAABB(Ref<IEntity> other) const override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  /// It is dropped on nothing, and shrinks away.
  void OnReleased() override;
  /// It is never part of the room.
  Json ToJSON(Json) override { return {}; }

 private:
  Ref<engine::SpriteRenderer> icon;
  AnimationInfo animationData;
};

/// One expression in the strip.
class AnimationDisplayThumbnail : public IEntity {
 public:
  static void Describe(engine::Schema<AnimationDisplayThumbnail>& schema);

  void Init() override;
  /// Switches itself off while far outside the strip.
  void IEUpdate() override;

  bool IsDisplaced() const;
  /// Springs back to its place, with a kick along `dir`.
  void SnapBackToContent(Vector2 dir, bool rotate);
  Ref<IObject> GetNewInstance(Ref<Node> holder, Vector3 worldPosition) const;

  AnimationInfo info;
  Ref<AnimationPalette> palette;

 private:
  Ref<engine::SpriteRenderer> displayRenderer;
  Vector3 localStartPos{0};
  engine::Sequence animateSequence;
};

/// The scrolling row of expressions.
class AnimationContent : public engine::Component {
 public:
  /// How far a thumbnail must be lifted to give an icon.
  static constexpr float dragThreshold = 0.625f;
  static constexpr float gapBetweenThumbnail = 1.12f;

  static void Describe(engine::Schema<AnimationContent>& schema);

  /// Adds one thumbnail a frame.
  engine::Routine SetData();
  void IUpdate();
  /// Each answers who holds the pointer next: the palette, a new icon, or none.
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId);
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId);
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId);

  Ref<AnimationPalette> Palette;

 protected:
  void OnDisabled() override;

 private:
  void Add(Ref<AnimationDisplayThumbnail> thumbnail);
  void MoveStripTo(float x);
  Ref<IObject> PullOut(Vector2 worldPoint, int pointerId);
  void PutBackPressed();
  float TouchX(Vector2 worldPoint) const;

  std::string expressionTapAudio = "sfx_expression tap";
  std::string expressionDragAudio = "sfx_expression drag";

  std::vector<Ref<AnimationDisplayThumbnail>> animations;
  Ref<AnimationDisplayThumbnail> animationObj;  ///< The one under the finger.
  Vector2 dragStart{0};
  Swipe swipe;
  float leftLimit = 0;
  float rightLimit = 0;
};

}  // namespace zorpa
