/*
 * Works out the width of the circle in which a held paper shows and hands it to the surface's
 * shader. Movement only feeds a timer of rest; Step turns that timer into growth or shrinkage,
 * within the bounds set by Enter.
 */
#include "palettes/papers/paper_mask.h"

#include "engine/render/sprite_renderer.h"

namespace zorpa {

using engine::Time::kDelta;

void PaperShader::ShowInMask(engine::SpriteRenderer& surface, const engine::Sprite& paper,
                             float maskSize, Vector3 worldPoint) {
  engine::PropertyBlock& properties = surface.Properties();
  properties.SetTexture(NewTex, paper.GetTexture());
  properties.SetVector(MaskPos, {surface.GetNode()->InverseTransformPoint(worldPoint), 0});
  properties.SetFloat(MaskSize, maskSize);
}

void PaperMask::Enter(float smallest, float largest) {
  minSize = smallest;
  // A surface smaller than the smallest circle would turn the range round: Enter(1.5, 1) gives 1.5
  // for both.
  maxSize = std::max(smallest, largest);
  staticHoldTimer = 0;
}

void PaperMask::OnMoved(Vector2 moveVector) {
  constexpr float kSquaredRestingMove = 0.01f;
  // Both sides are squared, so a move shorter than 0.1 counts as rest.
  const bool isResting = glm::dot(moveVector, moveVector) < kSquaredRestingMove;
  staticHoldTimer = isResting ? staticHoldTimer + kDelta : 0;
}

void PaperMask::Step(bool isDragged) {
  // A paper that is let go grows at once, whatever the timer says.
  const bool grows = staticHoldTimer > tuning.restTime || !isDragged;
  const float rate = grows ? tuning.growth : -tuning.shrinkage;
  maskSize = engine::Clamp(maskSize + rate * kDelta, minSize, maxSize);
}

}  // namespace zorpa
