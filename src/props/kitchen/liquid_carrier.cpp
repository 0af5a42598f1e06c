/*
 * Tints a clear filler sprite with the colour of a liquid source, after a wait, in one routine at
 * a time.
 */
#include "props/kitchen/liquid_carrier.h"

#include "engine/render/sprite_renderer.h"

namespace zorpa {
namespace {

constexpr float kTintSeconds = 4;

}  // namespace

void IOLiquidCarrier::Init() {
  IOSimple::Init();
  if (const Ref<Node> child = GetNode()->Find("filler")) {
    filler = child->GetComponent<engine::SpriteRenderer>();
  }
  if (filler) filler->SetColor(engine::kClear);
}

void IOLiquidCarrier::FillLiquid(Ref<ILiquidFiller> liquidFiller, float waitTime) {
  if (liquidFiller && !colorRoutine) colorRoutine = Start(TakeColor(liquidFiller, waitTime));
}

engine::Routine IOLiquidCarrier::TakeColor(Ref<ILiquidFiller> liquidFiller, float waitTime) {
  for (; waitTime > 0 && liquidFiller; waitTime -= engine::Time::kDelta)
    co_await engine::NextFrame();
  // The source's colour is read anew each frame, so a change during the pour is followed. A prop
  // without a filler skips the loop.
  for (float t = 0; t < kTintSeconds && filler && liquidFiller; t += engine::Time::kDelta) {
    filler->SetColor(engine::Lerp(filler->GetColor(), liquidFiller->GetLiquidColor(), t));
    co_await engine::NextFrame();
  }
}

}  // namespace zorpa
