/*
 * Grows and trims plants a little each frame by easing scale or opacity towards a target. Each
 * step covers a share of the distance left, so the target is approached but not reached, and
 * thresholds decide when growing or trimming is done. Trimming clears isGrown, so a plant that is
 * cut back can be watered again.
 */
#include "props/farm/growing.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace zorpa {

namespace {

constexpr Vector3 kSeedlingScale{0.015f};
constexpr float kCloseEnoughSquared = 0.01f;
constexpr float kGrownAlpha = 0.97f;
constexpr float kTrimmedAlpha = 0.03f;

// The limit is a squared length. A uniform scale s passes when 3 * s * s < 0.01, so below about
// 0.058; growth likewise ends at about 0.942. The seedling scale of 0.015 already counts as
// trimmed.
bool IsTiny(Vector3 vector) { return glm::dot(vector, vector) < kCloseEnoughSquared; }

}  // namespace

engine::Routine ScaleCoroutine(Ref<Node> node, Vector3 from, Vector3 to, float rate,
                               engine::Ease ease) {
  for (float progress = 0; node && progress <= 1;) {
    // Progress rises before it is used, so the last pass evaluates the curve just beyond 1 and
    // does not stop short of the end.
    progress += engine::Time::kDelta * rate;
    node->SetLocalScale(engine::Lerp(from, to, engine::Evaluate(ease, progress)));
    co_await engine::NextFrame();
  }
}

void ScaleOnGrow::Init() {
  id = ID::GROWABLE;
  growingSpeed = engine::Random::Range(0.3f, 0.45f);
  GetNode()->SetLocalScale(kSeedlingScale);
}

bool ScaleOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  // Measured before this frame's step, so true is returned from the following call on.
  isGrown = IsTiny(GetNode()->LocalScale() - VECTORONE);
  ScaleTowards(VECTORONE);
  return false;
}

bool ScaleOnGrow::Trim() {
  if (IsTiny(GetNode()->LocalScale())) return true;
  ScaleTowards(kSeedlingScale);
  isGrown = false;
  return false;
}

void ScaleOnGrow::ScaleTowards(Vector3 target) {
  GetNode()->SetLocalScale(
      engine::Lerp(GetNode()->LocalScale(), target, engine::Time::kDelta * growingSpeed));
}

void AlphaOnGrow::Describe(engine::Schema<AlphaOnGrow>& schema) {
  schema.Field("growthSpeed", &AlphaOnGrow::growthSpeed);
}

// Does not call the base Init, so the node keeps its scale and only its colour changes.
void AlphaOnGrow::Init() {
  id = ID::GROWABLE;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  spriteRenderer->SetColor(engine::kClear);
}

bool AlphaOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  isGrown = spriteRenderer->GetColor().a > kGrownAlpha;
  FadeTowards(engine::kWhite);
  return false;
}

bool AlphaOnGrow::Trim() {
  if (spriteRenderer->GetColor().a < kTrimmedAlpha) return true;
  FadeTowards(engine::kClear);
  isGrown = false;
  return false;
}

void AlphaOnGrow::FadeTowards(Color target) {
  spriteRenderer->SetColor(
      engine::Lerp(spriteRenderer->GetColor(), target, engine::Time::kDelta * growthSpeed));
}

}  // namespace zorpa
