#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// A picture with a size and a pivot in world units.
class Sprite final : public Asset {
 public:
  static void Describe(Schema<Sprite>& schema);

  Sprite() = default;
  /// All of `texture`. `pivot` runs from (0, 0) at the bottom left to (1, 1). All of `sharp`, if
  /// given, is the same picture with more pixels (see `SharpPage`).
  Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit, Ref<Texture> sharp = nullptr);
  /// Such a sprite, which lives as long as its texture.
  static Ref<Sprite> Create(Ref<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = kPixelsPerUnit, Ref<Texture> sharp = nullptr);

  Vector2 Size() const { return size; }
  Vector2 Pivot() const { return pivot; }
  /// Around the pivot.
  Rect Bounds() const { return BoundsAt(size); }
  Rect BoundsAt(Vector2 drawnSize) const { return Rect::FromSize(-pivot * drawnSize, drawnSize); }
  /// The rims that slicing does not stretch: left and bottom, right and top.
  Vector2 BorderMin() const { return borderMin; }
  Vector2 BorderMax() const { return borderMax; }

  /// This picture alone, for a shader property.
  Ref<Texture> GetTexture() const;
  /// The texture that it is drawn from, which other sprites may share, and its place there.
  Ref<Texture> Page() const { return page; }
  Rect PageUv() const;
  /// The same picture drawn with more pixels, for showing it enlarged; null when there is none.
  /// Its page loads only when it is first drawn.
  Ref<Texture> SharpPage() const { return sharpPage; }
  Rect SharpPageUv() const;
  /// Pixels of `Page` across one world unit of the sprite.
  float PixelsPerUnit() const { return area.Width() / size.x; }

 private:
  void OnLoaded() override;

  std::string file;
  Rect area;  ///< Pixels from the page's top left.
  Vector2 size{1};
  Vector2 pivot{0.5f};
  Vector2 borderMin{0};
  Vector2 borderMax{0};
  bool tile = false;
  std::string sharpFile;
  Rect sharpArea;
  Ref<Texture> page;
  Ref<Texture> sharpPage;
  mutable std::unique_ptr<Texture> alone;
};

}  // namespace engine
