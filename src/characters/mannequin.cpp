/*
 * Spreads the sprites of one garment over the renderers of a figure: SetBodyWear passes the
 * garment to OutfitRenderers::Show, and Template loads the figure itself from a fixed path.
 */
#include "characters/mannequin.h"

#include "app/asset_loader.h"
#include "characters/body_wear.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {

void OutfitRenderers::Describe(engine::Schema<OutfitRenderers>& schema) {
  schema.Field("rightHand", &OutfitRenderers::rightHand)
      .Field("leftHand", &OutfitRenderers::leftHand)
      .Field("shirt", &OutfitRenderers::shirt)
      .Field("lower", &OutfitRenderers::lower)
      .Field("drape", &OutfitRenderers::drape)
      .Field("rightLeg", &OutfitRenderers::rightLeg)
      .Field("leftLeg", &OutfitRenderers::leftLeg);
}

// All seven renderers are set on each call, including those for pieces the garment lacks, so
// nothing of the previous garment stays on. A new piece needs a line here and a field in Describe.
void OutfitRenderers::Show(const BodyWear& bodyWear) const {
  rightHand->SetSprite(bodyWear.rightHand);
  leftHand->SetSprite(bodyWear.leftHand);
  shirt->SetSprite(bodyWear.shirt);
  lower->SetSprite(bodyWear.lower);
  drape->SetSprite(bodyWear.drape);
  rightLeg->SetSprite(bodyWear.rightLeg);
  leftLeg->SetSprite(bodyWear.leftLeg);
}

void Mannequin::Describe(engine::Schema<Mannequin>& schema) {
  schema.Field("pieces", &Mannequin::pieces);
}

Ref<Mannequin> Mannequin::Template() {
  return AssetLoader::LoadAssetByPath<Mannequin>(
      "Assets/_Project/Common/Characters/Base/BodyWearable/Mannequin");
}

}  // namespace zorpa
