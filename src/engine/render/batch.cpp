/*
 * Turns what renderers paint into OpenGL calls, made at once or kept for later. Batch::Draw
 * settles masks, shader and light, and the renderer's quads then gather in `vertices`, already in
 * world space. A change of texture, filtering, clip, masks or shader flushes them first, so they
 * are drawn under the state they were painted with and in order. In a recording, Send and Flush
 * store steps instead of applying them; Freeze copies the pictures that may change, Prepare
 * readies them, and Draw replays the steps through the same Apply. Passes share one vertex buffer
 * and a white texture.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The highest value that eight stencil bits can hold. 0 is what clearing leaves, so marks run from
// 1 to this.
constexpr int kLastStencilValue = 255;
/// Of a recording drawn later, between waits for the driver.
constexpr int kDrawsPerWait = 32;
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
  // The cross product of two sides, so a parallelogram gives its whole area: a quad of 2 by 3
  // gives 6. Its sign, which a mirrored quad flips, is dropped.
  const Vector2 a = quad[1] - quad[0];
  const Vector2 b = quad[2] - quad[0];
  return std::abs(a.x * b.y - a.y * b.x);
}

Quad ToWorld(const Matrix& transform, const Quad& corners) {
  Quad world;
  for (std::size_t i = 0; i < world.size(); ++i) {
    world[i] = Vector2(transform[0]) * corners[i].x + Vector2(transform[1]) * corners[i].y +
               Vector2(transform[3]);
  }
  return world;
}

// The determinant of the x and y axes. Callers take its root for an average scale: 2 by 8 gives
// 16, so 4 along a side.
float AreaScale(const Matrix& transform) {
  return std::abs(transform[0].x * transform[1].y - transform[0].y * transform[1].x);
}

/// Shown at under half its size, which wants mipmaps.
bool IsShrunk(const Texture& shown, const Quad& world, const Quad& uvs, float pixelsPerWorldUnit) {
  // Compares areas, so the limit is squared. A whole texture of 256 by 256 has 65536 texels; on
  // one square unit at 100 pixels a unit the limit is 220 * 220 = 48400, so it counts as shrunk.
  // At 128 pixels a unit it is about 79300, and it does not.
  const float limit = kMaxTexelsPerPixel * pixelsPerWorldUnit;
  return Spread(uvs) * shown.Width() * shown.Height() > Spread(world) * limit * limit;
}

/// Draws nothing, wherever it is: notes the pictures that quads would be drawn from, and whether
/// any of them shows its picture shrunk.
class ArtNotes final : public Painter {
 public:
  ArtNotes(float pixelsPerWorldUnit, std::map<const Texture*, bool>& shown)
      : pixelsPerWorldUnit(pixelsPerWorldUnit), shown(shown) {}

  void SetTransform(const Matrix& toWorld) override { transform = toWorld; }
  void SetClip(std::optional<Rect> /*worldArea*/) override {}
  float PixelsPerWorldUnit() const override { return pixelsPerWorldUnit; }
  float PixelsPerLocalUnit() const override {
    return std::sqrt(AreaScale(transform)) * pixelsPerWorldUnit;
  }
  void DrawQuad(const Texture* texture, const Quad& corners, const Quad& uvs,
                Color color) override {
    if (!texture || color.a <= 0) return;
    // A new entry starts as false, and one that is already true stays so, whatever later quads
    // show.
    shown[texture] |= IsShrunk(*texture, ToWorld(transform, corners), uvs, pixelsPerWorldUnit);
  }

 private:
  float pixelsPerWorldUnit;
  std::map<const Texture*, bool>& shown;
  Matrix transform{1};
};

// Joins lambdas into one visitor. std::visit compiles only if every kind of step has a match, so a
// new kind in pass::Step needs a lambda in Apply.
template <class... Visit>
struct Overloaded : Visit... {
  using Visit::operator()...;
};
template <class... Visit>
Overloaded(Visit...) -> Overloaded<Visit...>;

// The upright box around a quad that may be turned. It can be larger than the quad, so culling by
// it may keep an unseen quad but does not drop a visible one.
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
  Begin(viewport);
}

Batch::Batch(Recording& recording, const Rect& viewport, const Rect& view)
    : target(nullptr),
      recording(&recording),
      viewport(viewport),
      plainShader(StockShader("shaders/sprite")),
      inputs{view} {
  // Nothing is set on the device here; Recording::Draw calls Begin when the steps are replayed,
  // and needs this viewport to place its bands.
  recording.viewport = viewport;
}

void Batch::Begin(const Rect& viewport) {
  glViewport(viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height());
  // Clip and masks start out unset in a Batch, which sends only changes, so the device must start
  // with both tests off too.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  // Blending for colours already multiplied by their alpha; the shaders must put out such colours.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Must come before the attributes, which take their data from the buffer bound at that moment.
  // Apply also fills whichever buffer is bound, so this one must stay bound throughout the pass.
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

void Batch::Apply(const pass::Step& step, const std::optional<glm::ivec4>& band, int lowered) {
  const auto apply = Overloaded{
      [](const pass::Program& program) { program.shader->Use(program.inputs); },
      [](const pass::Uniforms& uniforms) {
        Guard(uniforms.fallback, [&] {
          uniforms.shader->SetProperties(uniforms.own, *uniforms.shared, *uniforms.fallback);
        });
      },
      [](const pass::Stencil& stencil) {
        if (!stencil.test) return glDisable(GL_STENCIL_TEST);
        glEnable(GL_STENCIL_TEST);
        if (stencil.clear) glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(stencil.compare, stencil.value, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, stencil.onPass);
      },
      [&](const pass::Scissor& scissor) {
        std::optional<glm::ivec4> area = scissor.pixels;
        // The band is already in the target's own rows, so the clip must be lowered to them before
        // the two are intersected.
        if (area) area->y -= lowered;
        if (area && band) {
          const glm::ivec2 low = glm::max(glm::ivec2(*area), glm::ivec2(*band));
          const glm::ivec2 high = glm::min(glm::ivec2(*area) + glm::ivec2(area->z, area->w),
                                           glm::ivec2(*band) + glm::ivec2(band->z, band->w));
          // Without overlap the size would be negative, which glScissor refuses. A clip on rows 40
          // to 50 and a band on rows 0 to 32 give 32 - 40 = -8, hence 0, and nothing is drawn.
          area = glm::ivec4(low, glm::max(high - low, 0));
        }
        // Taking the clip away must not let a banded pass draw outside its band.
        if (!area) area = band;
        if (!area) return glDisable(GL_SCISSOR_TEST);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, area->y, area->z, area->w);
      },
      [](const pass::Quads& quads) {
        Guard(quads.texture, [&] {
          quads.texture->Bind(quads.shrunk);
          glBufferData(GL_ARRAY_BUFFER, quads.vertices.size() * sizeof(Vertex),
                       quads.vertices.data(), GL_STREAM_DRAW);
          glDrawArrays(GL_TRIANGLES, 0, quads.vertices.size());
        });
      },
  };
  std::visit(apply, step);
}

void Batch::Send(pass::Step step) {
  if (!recording) return Apply(step);
  if (auto* uniforms = std::get_if<pass::Uniforms>(&step)) {
    // The blocks belong to the renderer and its material, which may change before the replay, so
    // the recording points at copies of its own. Shaders are kept by pointer alone and must
    // outlive it.
    if (uniforms->own) uniforms->own = recording->Keep(*uniforms->own);
    uniforms->shared = recording->Keep(*uniforms->shared);
  }
  recording->steps.push_back(std::move(step));
}

void Batch::Draw(Renderer& renderer, Color light, std::span<const SpriteMask* const> masks) {
  // Goes first, because clearing and writing the stencil both obey the scissor, and the last
  // renderer's clip would cut the masks short.
  SetClip(std::nullopt);
  SetMasks(renderer.GetMaskInteraction(), masks);
  if (renderer.GetMaterial()) {
    // Follows SetMasks, which may have left the mask shader in use. A material is set up anew for
    // each renderer, while plain renderers in the same light go on sharing a draw.
    UseMaterial(renderer, light);
  } else if (shader != &plainShader || inputs.light != light) {
    Use(plainShader, light);
  }
  SetTransform(renderer.GetNode()->LocalToWorld());
  renderer.Draw(*this);
}

void Batch::Cover(const Texture& source, const Material* material) {
  // Transparent parts of the source must replace what is there, not mix with it. Blending stays
  // off until the next Begin.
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
  // The waiting quads belong to the shader and light before this one.
  Flush();
  shader = &next;
  inputs.light = light;
  Send(pass::Program{shader, inputs});
}

void Batch::UseMaterial(const Renderer& renderer, Color light) {
  const Material& material = *renderer.GetMaterial();
  const Sprite* sprite = renderer.ShadedSprite();
  // These must be set before Use, which copies `inputs` into the step.
  inputs.spriteUv = sprite ? sprite->PageUv() : kWholeTexture;
  inputs.localBounds = renderer.LocalBounds();
  Use(Shader::Of(*material.Shader(), &renderer.Properties(), material.Properties()), light);
  const Ref<const Texture> fallback = sprite ? sprite->GetTexture().Get() : &tools->white;
  Send(pass::Uniforms{shader, &renderer.Properties(), &material.Properties(), fallback});
}

void Batch::SetMasks(MaskInteraction interaction, std::span<const SpriteMask* const> masks) {
  const bool isMasked = interaction != MaskInteraction::None;
  // The check for 0 matters for an empty first list: it equals the empty `stencilled`, yet the
  // buffer has not been cleared. Masks are compared by address, so they must not change during the
  // pass.
  const bool isStale = isMasked && (stencilValue == 0 || !std::ranges::equal(masks, stencilled));
  // Going to None leaves the marks in place, so a later renderer with the same masks only has to
  // turn the test on again.
  if (interaction == masking && !isStale) return;
  Flush();
  masking = interaction;
  if (!isMasked) return Send(pass::Stencil{});
  if (isStale) WriteStencil(masks);
  Send(pass::Stencil{
      .test = true,
      .compare = GLenum(interaction == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL),
      .value = stencilValue,
      .onPass = GL_KEEP});
}

void Batch::WriteStencil(std::span<const SpriteMask* const> masks) {
  // Each set of masks gets a value of its own, which saves clearing the one before.
  stencilValue = stencilValue % kLastStencilValue + 1;
  Send(pass::Stencil{.test = true,
                     .clear = stencilValue == 1,
                     .compare = GL_ALWAYS,
                     .value = stencilValue,
                     .onPass = GL_REPLACE});
  Use(StockShader("shaders/mask"), kWhite);
  for (const SpriteMask* mask : masks) mask->Draw(*this);
  // The masks must be drawn while the stencil is still being written, before SetMasks sends the
  // test that follows.
  Flush();
  stencilled.assign(masks.begin(), masks.end());
}

void Batch::SetClip(std::optional<Rect> worldArea) {
  if (worldArea == clip) return;
  Flush();
  clip = worldArea;
  if (!clip) return Send(pass::Scissor{});
  const auto toPixel = [&](Vector2 point) {
    // Keeps the clip within the viewport. With a view from 0 to 10 on 200 pixels, a clip from -2
    // to 2.5 becomes fractions 0 to 0.25, so pixels 0 to 50.
    const Vector2 fraction = glm::clamp((point - inputs.view.min) / inputs.view.Size(), 0.f, 1.f);
    return glm::ivec2(glm::round(viewport.min + fraction * viewport.Size()));
  };
  const glm::ivec2 corner = toPixel(clip->min);
  const glm::ivec2 size = glm::max(toPixel(clip->max) - corner, 0);
  Send(pass::Scissor{glm::ivec4(corner, size)});
}

float Batch::PixelsPerLocalUnit() const {
  return std::sqrt(AreaScale(transform)) * PixelsPerWorldUnit();
}

void Batch::DrawQuad(const Texture* shown, const Quad& corners, const Quad& uvs, Color color) {
  if (!shown) shown = &tools->white;
  // A mirror may see its own glass, but the device cannot read what it is writing.
  if (shown == target || color.a <= 0) return;
  const Quad world = ToWorld(transform, corners);
  if (!Around(world).Overlaps(clip.value_or(inputs.view))) return;

  const bool isShrunk = IsShrunk(*shown, world, uvs, PixelsPerWorldUnit());
  if (shown != texture.Get() || isShrunk != shrunk) Flush();
  texture = shown;
  shrunk = isShrunk;
  color.a = std::min(color.a, 1.f);
  // Two triangles that share the diagonal from corner 0 to corner 2. Positions are in world space
  // by now, so quads with different transforms can share one draw.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({world[i], uvs[i], corners[i], color});
}

void Batch::Flush() {
  if (texture && !vertices.empty()) {
    if (recording) {
      recording->pictures.emplace_back(texture, shrunk);
      // Copies the vertices, as the step has to keep them after this batch reuses its own.
      recording->steps.emplace_back(pass::Quads{texture, shrunk, vertices});
    } else {
      // The vertices lend their storage, which the next quads use again.
      pass::Step quads = pass::Quads{texture, shrunk, std::move(vertices)};
      Apply(quads);
      vertices = std::move(std::get<pass::Quads>(quads).vertices);
    }
  }
  vertices.clear();
}

Recording::Recording() = default;
Recording::Recording(Recording&&) noexcept = default;
Recording& Recording::operator=(Recording&&) noexcept = default;
// Defined here rather than in the header, where RenderTarget is only declared: destroying the
// `copies` needs the whole type.
Recording::~Recording() = default;

const PropertyBlock* Recording::Keep(const PropertyBlock& block) {
  // Adding to the end of a deque leaves its other elements where they are, so pointers held by
  // earlier steps stay good.
  return &blocks.emplace_back(block);
}

void Recording::Freeze() {
  std::map<const Texture*, const Texture*> copied;
  const auto frozen = [&](const Texture* picture) -> const Texture* {
    if (!picture || picture->CanLoadAgain()) return picture;
    // Filled in below once the copy exists. Steps that share a picture thus share its copy too.
    auto [found, isNew] = copied.try_emplace(picture, nullptr);
    if (!isNew) return found->second;
    auto& copy = copies.emplace_back(
        std::make_unique<RenderTarget>(picture->Width(), picture->Height(), picture->filter));
    copy->repeats = picture->repeats;
    copy->pixelsPerUnit = picture->pixelsPerUnit;
    Blit(*picture, *copy);
    return found->second = copy.get();
  };
  // Each picture once, shown small if it is anywhere, as it then needs its mipmaps.
  std::map<const Texture*, bool> shown;
  for (pass::Step& step : steps) {
    if (auto* quads = std::get_if<pass::Quads>(&step)) {
      quads->texture = frozen(quads->texture.Get());
      shown[quads->texture.Get()] |= quads->shrunk;
    } else if (auto* uniforms = std::get_if<pass::Uniforms>(&step)) {
      uniforms->fallback = frozen(uniforms->fallback.Get());
      // Adds the picture if it is new, but leaves the mark of one that a quad shows shrunk.
      if (uniforms->fallback) shown.try_emplace(uniforms->fallback.Get(), false);
    }
  }
  for (PropertyBlock& block : blocks) {
    block.ChangeTextures([&](Ref<Texture>& texture) {
      // The copies are this recording's own, which nothing else changes.
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
      texture = const_cast<Texture*>(frozen(texture.Get()));
      if (texture) shown.try_emplace(texture.Get(), false);
    });
  }
  // Replaces the list that Flush made, which has an entry for each draw and still names the
  // originals.
  pictures.assign(shown.begin(), shown.end());
}

bool Recording::Prepare(int most) const {
  bool isReady = true;
  for (const auto& use : pictures) {
    // The call stands before `isReady`, so that the rest are still prepared after one is found not
    // ready.
    Guard(use.first, [&] { isReady = use.first->PrepareToBind(use.second, most) && isReady; });
  }
  return isReady;
}

void Recording::Draw(RenderTarget& target, int top, int count) const {
  target.BindForDrawing();
  const bool isWhole = target.Height() == int(viewport.Height());
  // GL counts rows from the bottom. For a picture of 1000 rows, top 200 and a target of 100, this
  // is 1000 - 200 - 100 = 700, so row 700 lands on row 0. A count of 60 then gives a band from row
  // 40 to 100, the target's top rows.
  const int lowered = isWhole ? 0 : int(viewport.max.y) - top - target.Height();
  const Vector2 down{0, float(lowered)};
  Batch::Begin({viewport.min - down, viewport.max - down});
  const glm::ivec4 band{viewport.min.x, viewport.max.y - lowered - top - count, viewport.Width(),
                        count};
  // Has to follow Begin, which turns the scissor off, and precede the clear, which would otherwise
  // wipe bands drawn earlier into a whole target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(band.x, band.y, band.z, band.w);
  const Color& color = background;
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  // The software driver keeps about 70 kB for each change of picture until it has drawn them all,
  // 20 MB for a band of a room with 300 prints; waiting for it now and then lets it reuse that.
  // After a wait it takes up the record that it has just finished, so no more records hold pages.
  const bool waits = gl::IsSoftwareDriver();
  int drawn = 0;
  for (const pass::Step& step : steps) {
    Batch::Apply(step, band, lowered);
    const bool isDraw = std::holds_alternative<pass::Quads>(step);
    if (waits && isDraw && ++drawn % kDrawsPerWait == 0) glFinish();
  }
  // Leaves both tests off, so that the last band or mask does not cut what is drawn next.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

void NoteArt(Renderer& renderer, float pixelsPerWorldUnit, std::map<const Texture*, bool>& shown) {
  // Runs the renderer's own Draw with a painter that only takes notes, so the pictures found are
  // the ones it would really ask for.
  ArtNotes notes(pixelsPerWorldUnit, shown);
  notes.SetTransform(renderer.GetNode()->LocalToWorld());
  renderer.Draw(notes);
}

}  // namespace engine
