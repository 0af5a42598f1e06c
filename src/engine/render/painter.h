#pragma once

#include <array>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Sprite;
class Texture;

enum class DrawMode {
  Simple,  ///< Stretched as a whole.
  Sliced,  ///< The borders keep their size and the middle stretches.
  Tiled,   ///< The borders keep their size and the middle repeats, from the bottom left.
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// Four points in order round a shape. Repeat one to make a triangle.
using Quad = std::array<Vector2, 4>;
/// Bottom left, bottom right, top right, top left.
Quad Corners(const Rect& rect);

/// What a renderer draws with; later quads cover earlier ones. "The world" is world units under a
/// camera, and screen pixels (y up) in an overlay. Each renderer starts with its node's transform
/// and no clip. A null texture is plain white.
class Painter {
 public:
  virtual ~Painter() = default;

  /// From the coordinates of the calls that follow to the world.
  virtual void SetTransform(const Matrix& toWorld) = 0;
  /// Nothing is drawn outside this part of the world.
  virtual void SetClip(std::optional<Rect> worldArea) = 0;
  /// How many device pixels one unit of the world covers: what to size glyphs by.
  virtual float PixelsPerWorldUnit() const = 0;
  /// The same for one unit of the coordinates of the calls, across an area.
  virtual float PixelsPerLocalUnit() const = 0;

  virtual void DrawQuad(const Texture* texture, const Quad& corners, const Quad& uvs,
                        Color color) = 0;
  void DrawRect(const Texture* texture, const Rect& area, Color color,
                const Rect& uv = kWholeTexture);
  /// Fills `area`. Borders and tiles are drawn at `scale` times their size in world units. A
  /// sprite shown enlarged is drawn from its sharp page, if it has one.
  void DrawSprite(const Sprite& sprite, const Rect& area, Color color,
                  DrawMode mode = DrawMode::Simple, float scale = 1);
};

}  // namespace engine
