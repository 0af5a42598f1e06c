#pragma once

#include <span>
#include <string>

#include "entities/object.h"
#include "palettes/papers/paper_mask.h"
#include "palettes/papers/skinned_bg.h"

namespace zorpa {

/// A paper or a colour in the hand. It previews itself on the wall or floor under it, and papers
/// that when it is let go. Any paper goes on either.
class IOCustomBgPaper : public IObject {
 public:
  enum class BgPaperType { WallPaper = ID::WALLPAPER, FloorPaper, ColorPaper, GlitterPaper };

  static void Describe(engine::Schema<IOCustomBgPaper>& schema);

  void Init() override;
  /// The surface saves its paper, so this adds nothing.
  Json ToJSON(Json node) override { return node; }
  void IUpdate() override;
  void OnMoved(Vector2 moveVector) override;
  void OnReleased() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  /// Without a sprite it keeps the one it has, which is white.
  void UpdateRendererData(Ref<engine::Sprite> sprite, Color color, std::string paperGuid);
  /// Goes out of sight, once applied.
  void Park();

  BgPaperType BackgroundPaperType() const { return bgPaperType; }
  Ref<engine::Sprite> CustomPaperSprite() const;
  Color TextureColor() const { return textureColor; }
  const std::string& PaperGuid() const { return bgPaperGuid; }
  float MaskSize() const { return mask.Size(); }

  /// What it shows over a wall, over a floor and over neither. The palette gives them.
  Ref<engine::Sprite> wallBrush;
  Ref<engine::Sprite> floorTile;
  Ref<engine::Sprite> invalidSprite;

 protected:
  /// The surface under it.
  Ref<IESkinnedBG> currentBg;

 private:
  void Preview(float maskSize) const;
  std::string NameInAnalytics() const;

  BgPaperType bgPaperType = BgPaperType::WallPaper;
  Ref<engine::SpriteRenderer> borderRenderer;
  Ref<engine::SpriteRenderer> paperRenderer;
  Ref<engine::SpriteRenderer> hintRenderer;
  Ref<engine::SpriteRenderer> warningRenderer;

  Color textureColor;
  std::string bgPaperGuid;
  PaperMask mask{{.growth = 42, .shrinkage = 60, .restTime = 0.4f}};
};
std::span<const engine::EnumMember<IOCustomBgPaper::BgPaperType>> ListMembers(
    IOCustomBgPaper::BgPaperType);

}  // namespace zorpa
