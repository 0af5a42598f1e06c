/*
 * Shows, spreads, saves and restores the paper and tint of a wall or floor. A preview and a spread
 * both draw the new paper in a circle over the main texture; when the circle covers the surface,
 * the paper becomes the main texture and the circle closes. The GUID and colour are the state that
 * is saved, and they change as soon as a paper is accepted. The routine handle keeps previews and
 * further papers out while one spreads.
 */
#include "palettes/papers/skinned_bg.h"

#include <optional>

#include "app/asset_loader.h"
#include "app/sound_manager.h"
#include "common/saved_color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "palettes/build/build_catalogue.h"
#include "palettes/papers/custom_bg_paper.h"
#include "palettes/papers/paper_mask.h"

namespace zorpa {
namespace {

using engine::Sprite;

/// An empty text is white.
std::optional<Color> ColorFromText(const std::string& text) {
  return text.empty() ? engine::kWhite : SavedColor::FromText(text);
}

}  // namespace

std::span<const engine::EnumMember<IESkinnedBG::BgType>> ListMembers(IESkinnedBG::BgType) {
  // The span that is returned points into this list, which therefore has to outlive the call.
  static const auto members =
      engine::EnumMembersBetween<IESkinnedBG::BgType, ID::SKINNEDWALL, ID::SKINNEDFLOOR>();
  return members;
}

void IESkinnedBG::Describe(engine::Schema<IESkinnedBG>& schema) {
  schema.Field("bgType", &IESkinnedBG::bgType)
      .Field("maskingSpeed", &IESkinnedBG::maskingSpeed)
      .Field("revealSound", &IESkinnedBG::revealSound, ReadSoundKey);
}

void IESkinnedBG::Init() {
  id = static_cast<int>(bgType);
  bgRenderer = GetComponentInChildren<engine::SpriteRenderer>();
  // Saved before its entry is read, it keeps its scene's picture, as an empty GUID would not.
  if (bgRenderer && bgRenderer->GetSprite()) customPaperGuid = bgRenderer->GetSprite()->Guid();
}

// A surface 10 wide gives 20, a circle that reaches 10 to each side and so spans the width even
// when it starts at one edge.
float IESkinnedBG::SpriteTileSize() const { return 2 * bgRenderer->Size().x; }

void IESkinnedBG::UpdateShader(float maskSize, Ref<Sprite> newSprite, Color customColor,
                               Vector3 pos) {
  if (revealRoutine) return;
  bgRenderer->Properties().SetColor(PaperShader::ColorNewTex, customColor);
  PaperShader::ShowInMask(*bgRenderer, *newSprite, maskSize, pos);
}

void IESkinnedBG::UpdateShader(Ref<Sprite> mainSprite, Color tint) {
  engine::PropertyBlock& properties = bgRenderer->Properties();
  // With the circle at 0 only the main texture shows, so the sprite and tint below are all that is
  // seen.
  properties.SetFloat(PaperShader::MaskSize, 0);
  properties.SetVector(PaperShader::MaskPos, {0, 0, 0, 0});
  properties.SetTexture(PaperShader::MainTex, mainSprite->GetTexture());
  properties.SetColor(PaperShader::MainColor, tint);
}

bool IESkinnedBG::ApplyCustomPaper(Ref<IOCustomBgPaper> bgEntity) {
  if (revealRoutine) {
    bgEntity->DestroySceneObject();
    return false;
  }
  // Both are set before the spread begins: a save part-way through records the new paper, and the
  // routine reads its tint from mainColor.
  customPaperGuid = bgEntity->PaperGuid();
  mainColor = bgEntity->TextureColor();
  // Size, sprite and position are read here, before Park, so nothing that Park does to the paper
  // can alter the spread.
  revealRoutine = Start(ApplyCustomPaperRoutine(bgEntity->MaskSize(), bgEntity->CustomPaperSprite(),
                                                bgEntity->Position(), bgEntity));
  bgEntity->Park();
  PlaySound(revealSound);
  return true;
}

engine::Routine IESkinnedBG::ApplyCustomPaperRoutine(float maskSize, Ref<Sprite> newSprite,
                                                     Vector3 pos, Ref<IOCustomBgPaper> bgEntity) {
  bgRenderer->Properties().SetColor(PaperShader::ColorNewTex, mainColor);
  // At the default speed of 40, growing from 8 to 20 takes about 0.3 seconds. A circle that is
  // already large enough skips the loop.
  while (maskSize < SpriteTileSize()) {
    maskSize += maskingSpeed * engine::Time::kDelta;
    PaperShader::ShowInMask(*bgRenderer, *newSprite, maskSize, pos);
    co_await engine::NextFrame();
  }
  // Fills the main texture and closes the circle with no wait between, so no frame falls back to
  // the old paper.
  UpdateShader(newSprite, mainColor);
  engine::Log("{} {} {} ({}, {}, {}) {}", maskSize, newSprite->Name(), mainColor.Hex(), pos.x,
              pos.y, pos.z, customPaperGuid);
  co_await engine::EndOfFrame();
  // The paper may have been destroyed while the routine waited, which leaves the reference empty.
  if (bgEntity) Retire(bgEntity);
}

/// The last two papers are kept, outside the room.
void IESkinnedBG::Retire(Ref<IOCustomBgPaper> paper) {
  // With A as previous and B as current, retiring C destroys A and leaves B as previous and C as
  // current.
  if (prevBgPaper) prevBgPaper->DestroySceneObject();
  prevBgPaper = std::exchange(currBgPaper, paper);
  paper->SetISystem(nullptr);
  paper->GetNode()->SetParent({});
}

Json IESkinnedBG::ToJSON(Json) {
  return Json::Object(
      {{"spriteGuid", customPaperGuid}, {"customColor", SavedColor::ToText(mainColor)}});
}

void IESkinnedBG::FromJSON(const Json& node) {
  constexpr std::string_view kWhitePaper = SceneCreatorPaletteData::whiteSpriteGuid;
  const Json& entry = node[Name()];
  const std::string guid = entry["spriteGuid"].AsString();
  const std::string colorText = entry["customColor"].AsString();
  engine::Log(" SSSSSSS {} SSSSSSSSSSS {}  ", guid, colorText);

  // A surface that was never papered has no entry, and keeps what its scene gave it. An empty GUID
  // is the white paper, which is what a plain colour tints.
  if (!entry.IsObject()) {
    customPaperGuid = bgRenderer->GetSprite()->Guid();
  } else {
    customPaperGuid = guid.empty() ? kWhitePaper : guid;
  }
  std::optional<Color> color = ColorFromText(colorText);
  // Paper and colour stand or fall together: a good paper with an unreadable colour also becomes
  // plain white, and the saved state follows what is shown.
  if (!color || !AssetLoader::LoadShipped<Sprite>(customPaperGuid)) {
    engine::LogError("{} has no usable paper: {}", Name(), entry.Dump());
    customPaperGuid = kWhitePaper;
    color = engine::kWhite;
  }
  const Ref<Sprite> sprite = AssetLoader::LoadShipped<Sprite>(customPaperGuid);
  mainColor = *color;
  UpdateShader(sprite, mainColor);
  bgRenderer->SetSprite(sprite);
}

void IESkinnedGround::Describe(engine::Schema<IESkinnedGround>& schema) {
  schema.Field("shapeCollider", &IESkinnedGround::shapeCollider);
}

}  // namespace zorpa
