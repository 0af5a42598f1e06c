#pragma once

#include <string>

#include "common/state.h"
#include "entities/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

class AnimationAssetManager;
class AnimationContent;
class AnimationDisplayThumbnail;
class AnimationThumbnail;

/// The strip at the bottom left of a room that expressions are dragged out of.
class AnimationPalette : public IObject {
 public:
  static void Describe(engine::Schema<AnimationPalette>& schema);

  engine::Routine OnSceneLoaded(Ref<InteractiveSystem> room, Json configData);
  /// Opens or closes it as its button does: with sound, and trading places with the character
  /// palette.
  void TogglePalette();
  void TogglePalette(State newState);
  /// One frame of the strip's unrolling.
  void UpdatePositions();

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;
  void OnReleased() override {}

  State isShowing = State::Hidden;
  float paletteOpenSize = 0;  ///< The length of the open strip.
  /// Gives a character its own face back. It keeps to the end of the strip.
  Ref<AnimationDisplayThumbnail> resetThumbnail;
  Ref<AnimationDisplayThumbnail> displayThumbnail;  ///< A template, as is the next.
  Ref<AnimationThumbnail> animationTemplate;
  Ref<AnimationAssetManager> animationAssetManager;

 private:
  void SetButtonPositions();

  Ref<Node> spriteMask;
  Ref<Node> resetTransform;
  Ref<engine::SpriteRenderer> bgRenderer;
  Ref<engine::SpriteRenderer> toggleRenderer;
  Ref<engine::Sprite> paletteVisibleSprite;  ///< "Open".
  Ref<engine::Sprite> paletteCancelSprite;   ///< "Close".
  Ref<Node> expressionButton;                ///< Shown only while closed.
  std::string paletteOpenAudio = "sfx_expression palette open";
  std::string paletteCloseAudio = "sfx_expression palette close";
  Ref<AnimationContent> content;

  float paletteVisibility = 0;
};

}  // namespace zorpa
