#pragma once

#include <string>

#include "entities/object.h"
#include "palettes/papers/paper_mask.h"

// The simpler kind of papering, for things in a room: no tint, a paper fits only its own kind of
// surface, and nothing saves it unless the scene lists the surface.

namespace zorpa {

class PlainPaper;

class PlainSurface : public IEntity {
 public:
  void Init() override;
  /// The GUID of the last paper's template, as bare text.
  Json ToJSON(Json) override { return currentPaperGuid; }
  /// Takes such texts by the surfaces' names.
  void FromJSON(const Json& node) override;

  /// The size of a mask that covers it.
  float SpriteTileSize() const;
  /// Previews the paper in a circle, unless one is spreading.
  void UpdateShader(float maskSize, const PlainPaper& paper);
  /// Spreads the paper from where it is, unless one is spreading.
  void ApplyPaper(float maskSize, const PlainPaper& paper);

 protected:
  PlainSurface(int kind, float widthsToCover) : kind(kind), widthsToCover(widthsToCover) {}

 private:
  engine::Routine Reveal(float maskSize, Ref<engine::Sprite> sprite, Vector3 pos);

  const int kind;
  const float widthsToCover;
  Ref<engine::SpriteRenderer> renderer;
  std::string currentPaperGuid;
  engine::RoutineHandle revealRoutine;
};

class IESkinnedWall : public PlainSurface {
 public:
  IESkinnedWall() : PlainSurface(ID::SKINNEDWALL, 4) {}
};

class IESkinnedFloor : public PlainSurface {
 public:
  IESkinnedFloor() : PlainSurface(ID::SKINNEDFLOOR, 2) {}
};

/// It is gone once it is let go, wherever that is.
class PlainPaper : public IObject {
 public:
  void Init() override;
  void IUpdate() override;
  void OnMoved(Vector2 moveVector) override;
  void OnReleased() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  /// Also works on a template.
  Ref<engine::Sprite> PaperSprite() const;

 protected:
  PlainPaper(int kind, int surfaceKind, float smallestMask)
      : kind(kind), surfaceKind(surfaceKind), smallestMask(smallestMask) {}

  /// Without it, the paper is the node's own sprite.
  Ref<engine::SpriteRenderer> paperRenderer;

 private:
  const int kind;
  const int surfaceKind;
  const float smallestMask;
  Ref<PlainSurface> currentSurface;
  PaperMask mask{{.growth = 25, .shrinkage = 40, .restTime = 0.6f}};
};

class IOWallpaper : public PlainPaper {
 public:
  static void Describe(engine::Schema<IOWallpaper>& schema);

  IOWallpaper() : PlainPaper(ID::WALLPAPER, ID::SKINNEDWALL, 1.5f) {}
};

class IOFloorpaper : public PlainPaper {
 public:
  static void Describe(engine::Schema<IOFloorpaper>& schema);

  IOFloorpaper() : PlainPaper(ID::FLOORPAPER, ID::SKINNEDFLOOR, 1.8f) {}

  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;
};

}  // namespace zorpa
