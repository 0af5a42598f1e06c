/*
 * Sizes the expression strip to the view, opens and closes it, and hands pointer calls and frame
 * updates to its content. Toggling sets isShowing at once, but the visible unrolling is left to
 * UpdatePositions, which brings paletteVisibility closer on each call and derives the background,
 * the mask and the reset thumbnail's place from that one number.
 */
#include "palettes/expressions/animation_palette.h"

#include "app/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/expressions/animation_content.h"

namespace zorpa {

void AnimationPalette::Describe(engine::Schema<AnimationPalette>& schema) {
  using Self = AnimationPalette;
  schema.Field("spriteMask", &Self::spriteMask)
      .Field("resetTransform", &Self::resetTransform)
      .Field("bgRenderer", &Self::bgRenderer)
      .Field("toggleRenderer", &Self::toggleRenderer)
      .Field("paletteVisibleSprite", &Self::paletteVisibleSprite)
      .Field("paletteCancelSprite", &Self::paletteCancelSprite)
      .Field("expressionButton", &Self::expressionButton)
      .Field("paletteOpenAudio", &Self::paletteOpenAudio, ReadSoundKey)
      .Field("paletteCloseAudio", &Self::paletteCloseAudio, ReadSoundKey)
      .Field("content", &Self::content)
      .Field("resetThumbnail", &Self::resetThumbnail)
      .Field("displayThumbnail", &Self::displayThumbnail)
      .Field("animationTemplate", &Self::animationTemplate)
      .Field("animationAssetManager", &Self::animationAssetManager)
      .Action("TogglePalette", static_cast<void (Self::*)()>(&Self::TogglePalette));
}

void AnimationPalette::Init() {
  id = ID::PALETTE;
  isStatic = true;
  // The content reaches the room, the templates and the sizes through this pointer, so it must be
  // set before OnSceneLoaded starts SetData.
  content->Palette = this;
}

// The order matters: SetButtonPositions reads the camera size from the room set just before it,
// and SetData reads the open size that it works out. Hanging from the camera keeps the strip in
// place on the screen. The strip starts closed through the silent overload, which leaves the
// character palette alone.
engine::Routine AnimationPalette::OnSceneLoaded(Ref<InteractiveSystem> room, Json) {
  TouchCollider()->GetNode()->SetLocalPosition({0, 0, -1});
  GetNode()->SetParent(room->Camera()->GetNode());
  SetISystem(room);
  content->GetNode()->SetActive(true);
  SetButtonPositions();
  TogglePalette(State::Hidden);
  UpdatePositions();
  co_await content->SetData();
}

// A view 20 wide gives a half of 10, so the strip takes the shortest length, 11: both boxes are 10
// wide around x 5.5, and the palette stands at x -9. A view 26 wide gives 13, 12, 6.5 and -12.
void AnimationPalette::SetButtonPositions() {
  constexpr float kShortest = 11;
  constexpr float kButtonWidth = 1;
  constexpr float kTouchHeight = 1.2f;
  const float halfView = ISystem()->cameraSize.x / 2;
  paletteOpenSize = std::max(halfView, kShortest);
  const auto touchBox = TouchCollider().As<engine::BoxCollider>();
  for (const Ref<engine::BoxCollider>& box : {touchBox, MainCollider()}) {
    box->SetOffset({paletteOpenSize / 2, box->Offset().y});
    box->SetSize({paletteOpenSize - kButtonWidth, kTouchHeight});
  }
  SetLocalPosition({kButtonWidth - halfView, -4.8f, 5.5f});
}

void AnimationPalette::UpdatePositions() {
  constexpr float kSlideRate = 12;
  constexpr float kHeight = 1.15f;
  constexpr float kMaskShortOfEnd = 1.5f;
  constexpr float kResetShortOfEnd = 1.8f;
  constexpr float kResetClosedX = -0.6f;
  // Each step covers a share of the distance left, so the slide starts fast and slows towards its
  // end.
  paletteVisibility = engine::Lerp(paletteVisibility, static_cast<float>(isShowing),
                                   kSlideRate * engine::Time::kDelta);
  const auto unrolled = [&](float closed, float open) {
    return engine::Lerp(closed, open, paletteVisibility);
  };
  // Halfway, at 0.5 with an open size of 11, the background is 6 wide, the mask is scaled to 4.75
  // and the reset thumbnail is at 4.3.
  bgRenderer->SetSize({unrolled(1, paletteOpenSize), kHeight});
  spriteMask->SetLocalScale({unrolled(0, paletteOpenSize - kMaskShortOfEnd), 2, 1});
  resetTransform->SetLocalPosition(
      {unrolled(kResetClosedX, paletteOpenSize - kResetShortOfEnd), 0, 0});
}

void AnimationPalette::TogglePalette() {
  // Any state but Visible counts as closed, so the button opens the strip from it.
  const bool opens = isShowing != State::Visible;
  TogglePalette(opens ? State::Visible : State::Hidden);
  PlaySound(opens ? paletteOpenAudio : paletteCloseAudio);
  ISystem()->gameplay.ToggleCharacterPalette();
}

void AnimationPalette::TogglePalette(State newState) {
  isShowing = newState;
  const bool isOpen = newState == State::Visible;
  // A closed strip must not take touches meant for the room behind it.
  TouchCollider()->SetEnabled(isOpen);
  toggleRenderer->SetSprite(isOpen ? paletteCancelSprite : paletteVisibleSprite);
  if (expressionButton) expressionButton->SetActive(!isOpen);
}

void AnimationPalette::IUpdate() { content->IUpdate(); }

Ref<IObject> AnimationPalette::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> AnimationPalette::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  return content->OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> AnimationPalette::OnPointerUp(Vector2 worldPoint, int pointerId) {
  return content->OnPointerUp(worldPoint, pointerId);
}

}  // namespace zorpa
