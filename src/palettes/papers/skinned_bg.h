#pragma once

#include <span>
#include <string>

#include "engine/core/enum_names.h"
#include "entities/entity.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

class IOCustomBgPaper;

/// A wall or floor that can be papered. Its name is its key in the room file.
class IESkinnedBG : public IEntity {
 public:
  enum class BgType { Wall = ID::SKINNEDWALL, Floor = ID::SKINNEDFLOOR };

  static void Describe(engine::Schema<IESkinnedBG>& schema);

  void Init() override;
  /// Its own entry, whatever `node` is.
  Json ToJSON(Json node) override;
  /// Takes the entries of all the room's surfaces. Without one of its own it keeps its scene's
  /// picture; an empty GUID is the white paper, and an unusable entry is plain white.
  void FromJSON(const Json& node) override;

  BgType BackGroundType() const { return bgType; }
  /// The size of a mask that covers it from any point.
  float SpriteTileSize() const;
  /// Whether a paper held at that point is over it.
  virtual bool IsInsideArea(Vector2 pos) const { return true; }

  /// Previews a paper in a circle about `pos`, unless one is spreading.
  void UpdateShader(float maskSize, Ref<engine::Sprite> newSprite, Color customColor, Vector3 pos);
  /// Shows a paper all over.
  void UpdateShader(Ref<engine::Sprite> mainSprite, Color tint);
  /// Takes the paper, and spreads it from where it is. While another is spreading, destroys it and
  /// answers false.
  bool ApplyCustomPaper(Ref<IOCustomBgPaper> bgEntity);

 private:
  engine::Routine ApplyCustomPaperRoutine(float maskSize, Ref<engine::Sprite> newSprite,
                                          Vector3 pos, Ref<IOCustomBgPaper> bgEntity);
  void Retire(Ref<IOCustomBgPaper> paper);

  BgType bgType = BgType::Wall;
  float maskingSpeed = 40;  ///< World units a second.
  std::string revealSound;

  Ref<engine::SpriteRenderer> bgRenderer;
  Color mainColor;
  std::string customPaperGuid;
  Ref<IOCustomBgPaper> prevBgPaper;
  Ref<IOCustomBgPaper> currBgPaper;
  engine::RoutineHandle revealRoutine;
};
std::span<const engine::EnumMember<IESkinnedBG::BgType>> ListMembers(IESkinnedBG::BgType);

/// A floor that takes papers only inside an outline.
class IESkinnedGround : public IESkinnedBG {
 public:
  static void Describe(engine::Schema<IESkinnedGround>& schema);

  bool IsInsideArea(Vector2 pos) const override { return shapeCollider->OverlapPoint(pos); }

 private:
  Ref<engine::PolygonCollider> shapeCollider;
};

}  // namespace zorpa
