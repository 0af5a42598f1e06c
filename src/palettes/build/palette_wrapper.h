#pragma once

#include <memory>
#include <vector>

#include "entities/object.h"
#include "palettes/build/build_catalogue.h"

namespace zorpa {

class CreatorContent;
class IOCustomBgPaper;

/// One card of the build palette. It shows a small live copy of its template, which joins no room;
/// what the player takes out is a copy of that.
class PaletteWrapper : public engine::Object {
 public:
  /// Makes the preview, and takes a frame. A card that can't be shown is logged and stays empty.
  engine::Routine LoadAsync();
  void Unload();
  void Init() { ToggleInsideLimits(); }
  void IUpdate() { ToggleInsideLimits(); }

  bool IsOverlapPoint(Vector2 worldPoint) const;
  /// A new object in the room, for a finger to take.
  virtual Ref<IObject> GetNewInstance(Ref<Node> parent, Vector3 worldPosition);
  /// A new object in the room, which grows to its size and then drops.
  Ref<IObject> GetNewInstanceOnTap(Ref<Node> parent, Vector3 worldPosition);

  /// The preview; empty until it is loaded.
  Ref<IObject> loadedObject;
  /// Of the preview, under its column.
  Vector3 LocalPosition{0};
  /// The height of the card's row in the grid.
  float yOffset = 0;

 protected:
  PaletteWrapper(Ref<CreatorContent> content, Ref<Node> column)
      : creatorContent(content), parentTransform(column) {}

  /// Sets `loadedObject` and shows it, or throws.
  virtual void Load() = 0;
  /// Decodes at most `most` pages of the preview's art, counting them down, before it is made.
  /// True when none is left.
  virtual bool PrepareArt(int& most) const { return true; }
  /// Shrinks the preview until `extent` is at most `limit`, centres it on the card and lets it grow
  /// there from `startScale`.
  void ShowPreview(float extent, float limit, float startScale);

  Ref<CreatorContent> creatorContent;
  Ref<Node> parentTransform;
  Ref<Node> card;

 private:
  /// Switches the preview off while it is far outside the view.
  void ToggleInsideLimits();
  engine::Routine ScaleObjectRoutine(Vector3 fromValue, Vector3 toValue);
  Ref<IObject> CopyIntoRoom(Ref<Node> parent, Vector3 worldPosition) const;
};

using PaletteWrappers = std::vector<std::unique_ptr<PaletteWrapper>>;

/// An item's card.
class EntityPaletteWrapper final : public PaletteWrapper {
 public:
  EntityPaletteWrapper(Ref<CreatorContent> content, Ref<Node> column, IEntityContainer container)
      : PaletteWrapper(content, column), container(std::move(container)) {}

  std::string DebugName() const override { return container.path + " " + container.guid; }

  const IEntityContainer container;

 private:
  void Load() override;
  bool PrepareArt(int& most) const override;
};

/// A paper's card.
class BgPaletteWrapper final : public PaletteWrapper {
 public:
  BgPaletteWrapper(Ref<CreatorContent> content, Ref<Node> column, BgContainer container,
                   Ref<IOCustomBgPaper> templateObject)
      : PaletteWrapper(content, column),
        container(std::move(container)),
        templateObject(templateObject) {}

  std::string DebugName() const override {
    return container.spritePath + " " + container.spriteGuid;
  }
  Ref<IObject> GetNewInstance(Ref<Node> parent, Vector3 worldPosition) override;

 private:
  void Load() override;

  BgContainer container;
  Ref<IOCustomBgPaper> templateObject;
  Ref<engine::Sprite> bgSprite;  ///< Empty for a plain colour.
};

}  // namespace zorpa
