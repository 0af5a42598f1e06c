/*
 * Moves a button between two anchored positions, covering each frame a fixed share of the way
 * left, so that it slows as it arrives.
 */
#include "app/button_slide.h"

#include "engine/ui/button.h"

namespace zorpa {
namespace {

constexpr float kRate = 8;  ///< Per second.
constexpr float kHiddenX = -100;
constexpr float kShownX = 100;

}  // namespace

void ButtonSlide::Advance(engine::Button& button) {
  visibility = engine::Lerp(visibility, static_cast<float>(wanted), engine::Time::kDelta * kRate);
  button.GetRect()->SetAnchoredX(engine::LerpUnclamped(kHiddenX, kShownX, visibility));
}

}  // namespace zorpa
