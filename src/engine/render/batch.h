#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {

class Camera;
class RenderTarget;
class SpriteMask;

/// One corner of a quad, as the device gets it.
struct DrawnVertex {
  Vector2 world;
  Vector2 uv;
  Vector2 local;
  Color color;
};

/// What a pass asks of the device, one change at a time.
namespace pass {
struct Program {
  const Shader* shader;
  ShaderInputs inputs;
};
struct Uniforms {
  const Shader* shader;
  const PropertyBlock* own;
  const PropertyBlock* shared;
  Ref<const Texture> fallback;
};
struct Stencil {
  bool test = false;
  bool clear = false;
  unsigned compare = 0;
  int value = 0;
  unsigned onPass = 0;
};
/// Pixels x, y, width and height; nothing is clipped without them.
struct Scissor {
  std::optional<glm::ivec4> pixels;
};
struct Quads {
  Ref<const Texture> texture;
  bool shrunk = false;
  std::vector<DrawnVertex> vertices;
};
using Step = std::variant<Program, Uniforms, Stencil, Scissor, Quads>;
}  // namespace pass

/// A pass kept as it was when it was drawn, to be given to the device later, a band of rows at a
/// time: so a large picture can take several frames and still show one moment. Pictures that may
/// change or go meanwhile are copied as they were; art is kept ready.
class Recording {
 public:
  Recording();
  Recording(Recording&&) noexcept;
  Recording& operator=(Recording&&) noexcept;
  ~Recording();

  /// Decodes at most `most` pages of its art, and brings as many to the device, and keeps all of
  /// it through the next two pictures of the screen. True when all of it is on the device.
  bool Prepare(int most) const;
  /// The rows `top` to `top + count` of the picture, counted from the top, into `target`: the whole
  /// picture, of the size that it was recorded for, or a band of it that begins at `top`, as wide
  /// and at least `count` rows high, which takes them on its top rows and needs far less memory.
  void Draw(RenderTarget& target, int top, int count) const;

 private:
  friend class Batch;
  friend Recording RecordView(const Camera& camera);

  const PropertyBlock* Keep(const PropertyBlock& block);
  /// Copies what may change before it is drawn.
  void Freeze();

  Rect viewport;
  Color background;
  std::vector<pass::Step> steps;
  std::deque<PropertyBlock> blocks;
  std::vector<std::unique_ptr<RenderTarget>> copies;
  /// Each picture that it draws, and whether it is shown at under half its size anywhere.
  std::vector<std::pair<Ref<const Texture>, bool>> pictures;
};

/// The painter of one pass. It gathers quads, and hands them to the device whenever the texture or
/// the way of drawing changes.
class Batch final : public Painter {
 public:
  /// Draws `view`, a part of the world, on the pixels `viewport` of the bound framebuffer. That is
  /// `target`'s, or the window's when it is null.
  Batch(const Texture* target, const Rect& viewport, const Rect& view);
  /// Into `recording` rather than to the device.
  Batch(Recording& recording, const Rect& viewport, const Rect& view);

  /// `masks` are those that act on the renderer.
  void Draw(Renderer& renderer, Color light, std::span<const SpriteMask* const> masks);
  /// Overwrites the whole view with `source`, through `material` if there is one.
  void Cover(const Texture& source, const Material* material);
  void Flush();

  void SetTransform(const Matrix& toWorld) override { transform = toWorld; }
  void SetClip(std::optional<Rect> worldArea) override;
  float PixelsPerWorldUnit() const override { return viewport.Height() / inputs.view.Height(); }
  float PixelsPerLocalUnit() const override;
  void DrawQuad(const Texture* texture, const Quad& corners, const Quad& uvs, Color color) override;

  /// Readies the device for a pass on the pixels `viewport` of the bound framebuffer.
  static void Begin(const Rect& viewport);
  /// `band` is the scissor of a pass drawn a band at a time, and the picture is `lowered` by as
  /// many rows when its target holds only the band.
  static void Apply(const pass::Step& step, const std::optional<glm::ivec4>& band = {},
                    int lowered = 0);

 private:
  using Vertex = DrawnVertex;

  void Send(pass::Step step);
  void Use(const Shader& next, Color light);
  void UseMaterial(const Renderer& renderer, Color light);
  void SetMasks(MaskInteraction interaction, std::span<const SpriteMask* const> masks);
  void WriteStencil(std::span<const SpriteMask* const> masks);

  const Texture* target;
  Recording* recording = nullptr;
  Rect viewport;
  const Shader& plainShader;
  const Shader* shader = nullptr;
  ShaderInputs inputs;
  Matrix transform{1};
  std::optional<Rect> clip;

  MaskInteraction masking = MaskInteraction::None;
  std::vector<const SpriteMask*> stencilled;
  /// What marks `stencilled` in the stencil buffer; 0 before the first masks.
  int stencilValue = 0;

  Ref<const Texture> texture;
  bool shrunk = false;
  std::vector<Vertex> vertices;
};

/// Adds the pictures that `renderer` would be drawn from, where it is, by a camera that gives a
/// unit of the world `pixelsPerWorldUnit` pixels, each marked if any of it would be shown shrunk.
void NoteArt(Renderer& renderer, float pixelsPerWorldUnit, std::map<const Texture*, bool>& shown);

}  // namespace engine
