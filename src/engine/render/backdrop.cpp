#include "engine/render/backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/core/app_static.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

/// A renderer that changed stays out of the backdrop until it has looked the same for this many
/// steps, so that what moves now and then doesn't have the backdrop drawn again each time.
constexpr std::int64_t kStillSteps = Time::kStepsPerSecond / 2;
/// One that changed twice within this many steps waits as long again, like the hand of a clock.
constexpr std::int64_t kTickSteps = 10 * Time::kStepsPerSecond;
/// What moves is kept out of the backdrop's way wherever it went in the last two periods of this
/// many steps, so that the backdrop needn't change as it moves to and fro.
constexpr std::int64_t kReachSteps = 2 * Time::kStepsPerSecond;
/// Around that, in world units, for the little further that it may go.
constexpr float kLeeway = 0.25f;
/// Between what is drawn in front and what is in the backdrop, so that no pixel goes to both.
constexpr float kMarginPixels = 2;

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr Rect kNowhere{{kFar, kFar}, {-kFar, -kFar}};
constexpr Rect kEverywhere{{-kFar, -kFar}, {kFar, kFar}};

using Bytes = std::vector<std::byte>;

Rect Widened(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

bool IsSame(std::span<const std::byte> a, std::span<const std::byte> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

/// Writes down, byte for byte, all that decides the pixels that a renderer draws: all that
/// `Batch::Draw` would give the device for it, with the textures' counts of their changes. Two
/// renderers that leave the same bytes draw the same pixels.
class Look final : public Painter {
 public:
  Look(const Rect& viewport, const Rect& view, const Texture* target)
      : viewport(viewport), view(view), target(target) {
    Add(viewport);
    Add(view);
  }

  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* start = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), start, start + sizeof value);
  }

  /// Throws what its drawing throws. Then, or when it can't be copied, `isCopied` is false.
  void AddRenderer(const DrawList::Drawn& drawn) {
    const Renderer& renderer = *drawn.renderer;
    isCopied = true;
    area = kNowhere;
    Add(renderer.InstanceId());
    Add(drawn.light);
    Add(renderer.GetMaskInteraction());
    if (renderer.GetMaskInteraction() != MaskInteraction::None) {
      Add(drawn.masks.size());
      // They only narrow what it covers.
      isCovering = false;
      for (const SpriteMask* mask : drawn.masks) mask->Draw(*this);
      isCovering = true;
    }
    if (const Ref<Material> material = renderer.GetMaterial()) {
      Add(material->Shader()->InstanceId());
      AddProperties(renderer.Properties());
      AddProperties(material->Properties());
      const Sprite* sprite = renderer.ShadedSprite();
      Add(sprite ? sprite->PageUv() : kWholeTexture);
      AddTexture(sprite ? sprite->GetTexture().Get() : nullptr);
      Add(renderer.LocalBounds());
    } else {
      Add(-1);
    }
    SetClip(std::nullopt);
    SetTransform(renderer.GetNode()->LocalToWorld());
    drawn.renderer->Draw(*this);
  }

  void SetTransform(const Matrix& toWorld) override {
    transform = toWorld;
    Add(transform);
  }
  void SetClip(std::optional<Rect> worldArea) override {
    Add(worldArea.has_value());
    Add(worldArea.value_or(Rect{}));
  }
  float PixelsPerWorldUnit() const override { return viewport.Height() / view.Height(); }
  float PixelsPerLocalUnit() const override {
    const float spread =
        std::abs(transform[0].x * transform[1].y - transform[0].y * transform[1].x);
    return std::sqrt(spread) * PixelsPerWorldUnit();
  }
  void DrawQuad(const Texture* texture, const Quad& corners, const Quad& uvs,
                Color color) override {
    if (isCovering) {
      for (const Vector2& corner : corners) {
        const Vector2 world = Vector2(transform[0]) * corner.x + Vector2(transform[1]) * corner.y +
                              Vector2(transform[3]);
        area = {glm::min(area.min, world), glm::max(area.max, world)};
      }
    }
    AddTexture(texture);
    Add(corners);
    Add(uvs);
    Add(color);
  }

  Bytes bytes;
  /// Whether the last renderer may go into a copy.
  bool isCopied = true;
  /// All that the last renderer's quads cover, in the world.
  Rect area = kNowhere;

 private:
  void AddTexture(const Texture* texture) {
    if (!texture) return Add(-1);
    // A copy of it made while drawing into it would show what it held before.
    if (texture == target) isCopied = false;
    Add(texture->InstanceId());
    Add(texture->Changes());
    Add(texture->filter);
    Add(texture->repeats);
    Add(texture->pixelsPerUnit);
  }

  void AddProperties(const PropertyBlock& block) {
    Add(block.All().size());
    for (const auto& [name, value] : block.All()) {
      Add(name.size());
      const auto* start = reinterpret_cast<const std::byte*>(name.data());
      bytes.insert(bytes.end(), start, start + name.size());
      Add(value.index());
      if (const auto* number = std::get_if<float>(&value)) Add(*number);
      if (const auto* vector = std::get_if<Vector4>(&value)) Add(*vector);
      if (const auto* matrix = std::get_if<Matrix>(&value)) Add(*matrix);
      if (const auto* texture = std::get_if<Ref<Texture>>(&value)) AddTexture(texture->Get());
    }
  }

  Rect viewport;
  Rect view;
  const Texture* target;
  Matrix transform{1};
  bool isCovering = true;
};

/// How a renderer looked in the last picture of the screen that showed it, and what it did before.
struct Seen {
  Bytes look;
  std::uint64_t picture = 0;
  std::int64_t step = 0;
  /// The step in which it last changed, if it did, and the steps between its last two changes.
  std::optional<std::int64_t> changed;
  std::int64_t gap = kNever;
  /// What it covered in the last period of `kReachSteps` in which it was seen, and in this one.
  std::array<Rect, 2> reach;
  std::int64_t period = 0;

  /// Notes how it looks and what it covers in `picture`, taken in `step`.
  void Update(std::span<const std::byte> now, const Rect& area, bool isNew, std::uint64_t picture,
              std::int64_t step) {
    // What comes into view is taken to have stood still until it is seen to change, and what
    // changed between two pictures to have changed in the first step after the earlier one.
    if (isNew || !IsSame(now, look)) {
      if (!isNew) {
        gap = changed ? this->step + 1 - *changed : kNever;
        changed = this->step + 1;
      }
      look.assign(now.begin(), now.end());
    }
    const std::int64_t thisPeriod = step / kReachSteps;
    if (isNew || thisPeriod > period + 1) {
      reach = {area, area};
    } else if (thisPeriod > period) {
      reach = {reach[1], area};
    } else {
      reach[1] = reach[1].Union(area);
    }
    this->picture = picture;
    this->step = step;
    period = thisPeriod;
  }

  bool IsStill(std::int64_t step) const {
    const std::int64_t wait = kStillSteps + (gap <= kTickSteps ? gap : 0);
    return !changed || step - *changed >= wait;
  }
};

struct Backdrop {
  std::unordered_map<int, Seen> seen;
  std::unique_ptr<RenderTarget> picture;
  /// The looks of the view and of the renderers that the picture holds, and the textures that they
  /// showed.
  Bytes drawn;
  std::vector<Ref<const Texture>> shown;
  /// What it would have held in the last picture of the screen.
  Bytes wanted;
};
AppStatic<Backdrop> backdrops;

void Fill(const Rect& viewport, Color color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height());
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Draw(const std::vector<const DrawList::Drawn*>& order, const Texture* target,
          const Rect& viewport, const Rect& view) {
  Batch batch(target, viewport, view);
  for (const DrawList::Drawn* drawn : order) DrawList::Draw(*drawn, batch);
  batch.Flush();
}

/// Draws `behind` into the picture, over the camera's background.
void DrawPicture(Backdrop& backdrop, const std::vector<const DrawList::Drawn*>& behind,
                 const Rect& viewport, const Camera& camera) {
  const glm::ivec2 size(viewport.Size());
  if (!backdrop.picture || glm::ivec2(backdrop.picture->Size()) != size) {
    backdrop.picture = std::make_unique<RenderTarget>(size.x, size.y, Filter::Point, false);
  }
  GLint drawnInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
  backdrop.picture->BindForDrawing();
  Fill({{0, 0}, size}, camera.BackgroundColor());
  backdrop.shown.clear();
  NoteBoundTextures(&backdrop.shown);
  Draw(behind, backdrop.picture.get(), {{0, 0}, size}, camera.View());
  NoteBoundTextures(nullptr);
  std::ranges::sort(backdrop.shown, {}, &Ref<const Texture>::Get);
  const auto [first, last] = std::ranges::unique(backdrop.shown, {}, &Ref<const Texture>::Get);
  backdrop.shown.erase(first, last);
  glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
}

}  // namespace

void DrawWorldOnScreen(DrawList& list, const Texture* target, const Rect& viewport,
                       const Camera& camera) {
  const std::vector<DrawList::Drawn> order = list.WorldInOrder(GlobalLight::Current());
  Backdrop& backdrop = *backdrops;
  const std::uint64_t picture = gl::screenDraws;
  const std::int64_t step = Time::Frame();

  Look look(viewport, camera.View(), target);
  look.Add(camera.BackgroundColor());
  Bytes wanted = look.bytes;
  // A renderer may go behind what comes before it in the order only where that doesn't cover it.
  // Blending, the one way in which one renderer's pixels depend on another's, then can't tell.
  std::vector<const DrawList::Drawn*> behind;
  std::vector<const DrawList::Drawn*> front;
  std::vector<Rect> covered;
  const float margin = kMarginPixels / look.PixelsPerWorldUnit();
  for (const DrawList::Drawn& drawn : order) {
    const std::size_t start = look.bytes.size();
    try {
      look.AddRenderer(drawn);
    } catch (const std::exception&) {
      // Its drawing reports it.
      look.isCopied = false;
    }
    const Rect area = look.isCopied ? look.area : kEverywhere;
    const std::span<const std::byte> now(look.bytes.begin() + std::ptrdiff_t(start),
                                         look.bytes.end());
    const auto [found, isNew] = backdrop.seen.try_emplace(drawn.renderer->InstanceId());
    Seen& seen = found->second;
    seen.Update(now, area, isNew, picture, step);

    const bool isStill = look.isCopied && seen.IsStill(step);
    // The picture keeps no stencil for masks.
    const bool isMasked = drawn.renderer->GetMaskInteraction() != MaskInteraction::None;
    const Rect around = Widened(area, margin);
    if (isStill && !isMasked &&
        std::ranges::none_of(covered, [&](const Rect& r) { return r.Overlaps(around); })) {
      behind.push_back(&drawn);
      wanted.insert(wanted.end(), now.begin(), now.end());
    } else {
      front.push_back(&drawn);
      covered.push_back(isStill ? area : Widened(seen.reach[0].Union(seen.reach[1]), kLeeway));
    }
  }
  std::erase_if(backdrop.seen, [&](const auto& entry) { return entry.second.picture != picture; });

  const bool isDrawn = !behind.empty() && IsSame(wanted, backdrop.drawn);
  // Only a backdrop that stays as it is pays for being drawn, so that scrolling costs no more.
  const bool isToDraw = !behind.empty() && !isDrawn && IsSame(wanted, backdrop.wanted);
  backdrop.wanted = std::move(wanted);
  if (!isDrawn && !isToDraw) {
    Fill(viewport, camera.BackgroundColor());
    std::vector<const DrawList::Drawn*> all;
    all.reserve(order.size());
    for (const DrawList::Drawn& drawn : order) all.push_back(&drawn);
    return Draw(all, target, viewport, camera.View());
  }
  if (isToDraw) {
    DrawPicture(backdrop, behind, viewport, camera);
    backdrop.drawn = backdrop.wanted;
  } else {
    CountAsShown(backdrop.shown);
  }
  backdrop.picture->CopyOnto(viewport);
  Draw(front, target, viewport, camera.View());
}

}  // namespace engine
