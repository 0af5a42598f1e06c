#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/render/gl.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int kLastStencilValue = 255;
/// Up to this many texels a pixel, plain filtering is sharper than mipmaps, and much quicker.
constexpr float kMaxTexelsPerPixel = 2.2f;

/// What every pass needs on the device.
struct Tools {
  Tools() {
    gl::Require();
    glGenBuffers(1, &vertexBuffer);
  }
  ~Tools() { glDeleteBuffers(1, &vertexBuffer); }

  GLuint vertexBuffer = 0;
  Texture white{Image(1, 1, kWhite)};
};
AppStatic<Tools> tools;

const Shader& StockShader(const std::string& path) {
  const Ref<TextAsset> source = LoadAsset<TextAsset>(path);
  if (!source) throw ContentError("there is no " + path);
  return Shader::Of(*source);
}

/// Twice the area of the triangle of a quad's first three corners.
float Spread(const Quad& quad) {
  const Vector2 a = quad[1] - quad[0];
  const Vector2 b = quad[2] - quad[0];
  return std::abs(a.x * b.y - a.y * b.x);
}

Rect Around(const Quad& quad) {
  Rect bounds{quad[0], quad[0]};
  for (const Vector2& corner : quad) {
    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

}  // namespace

Batch::Batch(const Texture* target, const Rect& viewport, const Rect& view)
    : target(target), viewport(viewport), plainShader(StockShader("shaders/sprite")), inputs{view} {
  glViewport(viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, tools->vertexBuffer);
  const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    const void* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
  };
  attribute(0, 2, offsetof(Vertex, world));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 2, offsetof(Vertex, local));
  attribute(3, 4, offsetof(Vertex, color));
}

void Batch::Draw(Renderer& renderer, Color light, std::span<const SpriteMask* const> masks) {
  SetClip(std::nullopt);
  SetMasks(renderer.GetMaskInteraction(), masks);
  if (renderer.GetMaterial()) {
    UseMaterial(renderer, light);
  } else if (shader != &plainShader || inputs.light != light) {
    Use(plainShader, light);
  }
  SetTransform(renderer.GetNode()->LocalToWorld());
  renderer.Draw(*this);
}

void Batch::Cover(const Texture& source, const Material* material) {
  glDisable(GL_BLEND);
  inputs.spriteUv = inputs.localBounds = kWholeTexture;
  Use(material ? Shader::Of(*material->Shader(), nullptr, material->Properties()) : plainShader,
      kWhite);
  if (material) shader->SetProperties(nullptr, material->Properties(), source);
  DrawRect(&source, inputs.view, kWhite);
  shrunk = false;  // A one-off copy is not worth making mipmaps for.
  Flush();
}

void Batch::Use(const Shader& next, Color light) {
  Flush();
  shader = &next;
  inputs.light = light;
  shader->Use(inputs);
}

void Batch::UseMaterial(const Renderer& renderer, Color light) {
  const Material& material = *renderer.GetMaterial();
  const Sprite* sprite = renderer.ShadedSprite();
  inputs.spriteUv = sprite ? sprite->PageUv() : kWholeTexture;
  inputs.localBounds = renderer.LocalBounds();
  Use(Shader::Of(*material.Shader(), &renderer.Properties(), material.Properties()), light);
  shader->SetProperties(&renderer.Properties(), material.Properties(),
                        sprite ? *sprite->GetTexture() : tools->white);
}

void Batch::SetMasks(MaskInteraction interaction, std::span<const SpriteMask* const> masks) {
  const bool isMasked = interaction != MaskInteraction::None;
  const bool isStale = isMasked && (stencilValue == 0 || !std::ranges::equal(masks, stencilled));
  if (interaction == masking && !isStale) return;
  Flush();
  masking = interaction;
  if (!isMasked) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  if (isStale) WriteStencil(masks);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(interaction == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL,
                stencilValue, ~0u);
}

void Batch::WriteStencil(std::span<const SpriteMask* const> masks) {
  // Each set of masks gets a value of its own, which saves clearing the one before.
  stencilValue = stencilValue % kLastStencilValue + 1;
  if (stencilValue == 1) glClear(GL_STENCIL_BUFFER_BIT);
  glStencilFunc(GL_ALWAYS, stencilValue, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  Use(StockShader("shaders/mask"), kWhite);
  for (const SpriteMask* mask : masks) mask->Draw(*this);
  Flush();
  stencilled.assign(masks.begin(), masks.end());
}

void Batch::SetClip(std::optional<Rect> worldArea) {
  if (worldArea == clip) return;
  Flush();
  clip = worldArea;
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const auto toPixel = [&](Vector2 point) {
    const Vector2 fraction = glm::clamp((point - inputs.view.min) / inputs.view.Size(), 0.f, 1.f);
    return glm::ivec2(glm::round(viewport.min + fraction * viewport.Size()));
  };
  const glm::ivec2 corner = toPixel(clip->min);
  const glm::ivec2 size = glm::max(toPixel(clip->max) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

float Batch::PixelsPerLocalUnit() const {
  const float area = std::abs(transform[0].x * transform[1].y - transform[0].y * transform[1].x);
  return std::sqrt(area) * PixelsPerWorldUnit();
}

bool Batch::IsShrunk(const Texture& shown, const Quad& world, const Quad& uvs) const {
  const float limit = kMaxTexelsPerPixel * PixelsPerWorldUnit();
  return Spread(uvs) * shown.Width() * shown.Height() > Spread(world) * limit * limit;
}

void Batch::DrawQuad(const Texture* shown, const Quad& corners, const Quad& uvs, Color color) {
  if (!shown) shown = &tools->white;
  // A mirror may see its own glass, but the device cannot read what it is writing.
  if (shown == target || color.a <= 0) return;
  Quad world;
  for (std::size_t i = 0; i < world.size(); ++i) {
    world[i] = Vector2(transform[0]) * corners[i].x + Vector2(transform[1]) * corners[i].y +
               Vector2(transform[3]);
  }
  if (!Around(world).Overlaps(clip.value_or(inputs.view))) return;

  const bool isShrunk = IsShrunk(*shown, world, uvs);
  if (shown != texture.Get() || isShrunk != shrunk) Flush();
  texture = shown;
  shrunk = isShrunk;
  color.a = std::min(color.a, 1.f);
  for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({world[i], uvs[i], corners[i], color});
}

void Batch::Flush() {
  if (texture && !vertices.empty()) {
    Guard(texture, [&] {
      texture->Bind(shrunk);
      glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                   GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, vertices.size());
    });
  }
  vertices.clear();
}

}  // namespace engine
