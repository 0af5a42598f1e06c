#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {

class SpriteMask;

/// The painter of one pass. It gathers quads, and hands them to the device whenever the texture or
/// the way of drawing changes.
class Batch final : public Painter {
 public:
  /// Draws `view`, a part of the world, on the pixels `viewport` of the bound framebuffer. That is
  /// `target`'s, or the window's when it is null.
  Batch(const Texture* target, const Rect& viewport, const Rect& view);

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

 private:
  struct Vertex {
    Vector2 world;
    Vector2 uv;
    Vector2 local;
    Color color;
  };

  void Use(const Shader& next, Color light);
  void UseMaterial(const Renderer& renderer, Color light);
  void SetMasks(MaskInteraction interaction, std::span<const SpriteMask* const> masks);
  void WriteStencil(std::span<const SpriteMask* const> masks);
  bool IsShrunk(const Texture& shown, const Quad& world, const Quad& uvs) const;

  const Texture* target;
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

}  // namespace engine
