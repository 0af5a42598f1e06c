/*
 * Simulates and draws particles for each enabled system. Enabling puts a system on a shared list,
 * which `UpdateAll` walks once a step: `Advance` first emits what is due, then moves and ages what
 * is in the air. Unless `local` is set, particles are converted to world space when they spawn and
 * no longer follow their system; `Unit` scales lengths to match. Drawing only reads this state,
 * deriving size, sway and tint from each particle's age.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <numbers>

#include "engine/core/app_static.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/active_list.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::size_t kMaxParticles = 500;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 1.1f;

AppStatic<ActiveList<ParticleSystem>> systems;

// Counts from the x axis towards positive y: 0 is right and 90 is up.
Vector2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

float RandomRange::Pick() const { return Lerp(min, max, Random::Value()); }

void ReadContent(RandomRange& range, const Json& json, const Reader& reader) {
  // A single number fills both ends, so `2` becomes 2 to 2 and `Pick` has no spread.
  Vector2 ends{json.AsFloat()};
  if (!json.IsNumber()) ReadContent(ends, json, reader);
  range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("sprite", &ParticleSystem::sprite)
      .Field("sprites", &ParticleSystem::sprites)
      .Field("color", &ParticleSystem::color)
      .Field("colors", &ParticleSystem::colors)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("duration", &ParticleSystem::duration)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("angle", &ParticleSystem::angle)
      .Field("spin", &ParticleSystem::spin)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("radius", &ParticleSystem::radius)
      .Field("box", &ParticleSystem::box)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("sway", &ParticleSystem::sway)
      .Field("fade", &ParticleSystem::fade)
      .Field("local", &ParticleSystem::local)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("removeWhenDone", &ParticleSystem::removeWhenDone);
}

// `Begin` acts on one system only, so the walk over the children happens here.
void ParticleSystem::Play() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    system->emitting = false;
    // Keeps `OnEnabled` from starting a system that was stopped before it was enabled.
    system->stopped = true;
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn({});
}

void ParticleSystem::EmitAt(Vector3 worldPosition, int count) {
  // `Spawn` expects a point in the system's space and maps it back to the world itself when the
  // particles are not local.
  for (int i = 0; i < count; ++i) Spawn(Owner().InverseTransformPoint(worldPosition));
}

void ParticleSystem::SetStartColor(Color value) {
  color = value;
  // `Spawn` prefers `colors` whenever it has entries, so leaving them would hide the new colour.
  colors.clear();
}

void ParticleSystem::Draw(Painter& painter) {
  // World-space particles already hold world positions; the owner's transform would be applied
  // twice.
  if (!local) painter.SetTransform(Matrix{1});
  for (const Particle& particle : particles) DrawParticle(painter, particle);
}

std::optional<Rect> ParticleSystem::CullingBounds() const {
  // Positions of local particles are in the system's own space, so they give no world box.
  if (local || particles.empty()) return std::nullopt;
  // Starts at a real particle, so the union is not stretched to the origin.
  Rect bounds{particles.front().position, particles.front().position};
  for (const Particle& particle : particles) {
    bounds = bounds.Union(Rect::Around(particle.position, Vector2(4 * particle.size)));
  }
  return bounds;
}

bool ParticleSystem::IsOverlay() const {
  if (particles.empty()) return false;
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  return canvas && canvas->IsOverlay();
}

void ParticleSystem::UpdateAll() {
  systems->ForEach([](ParticleSystem& system) { system.Advance(); });
}

void ParticleSystem::OnLoaded(const TemplateOrigin*) {
  if (!sprite && sprites.empty()) throw ContentError("particles need a sprite");
}

void ParticleSystem::OnEnabled() {
  systems->Add(this);
  // `stopped` blocks only this automatic start; an explicit `Play` clears it through `Begin`.
  if (playOnEnable && !stopped) Begin();
}

void ParticleSystem::OnDisabled() {
  systems->Remove(this);
  particles.clear();
  // Clearing `stopped` lets `playOnEnable` work again the next time.
  emitting = stopped = false;
}

void ParticleSystem::Begin() {
  // Time 0 is what releases the burst. A looping system that is already emitting keeps its time,
  // so playing it again does not repeat the burst, while one with a duration starts over.
  if (!emitting || duration > 0) time = 0;
  emitting = true;
  stopped = false;
}

void ParticleSystem::Advance() {
  // Emitting comes first, so new particles already move and age in this step.
  if (emitting) EmitDue();
  if (!particles.empty()) Fly();
  // `hasPlayed` keeps a system that has not started yet from being removed. The node goes only
  // when the systems below have finished too, as they would be destroyed with it.
  if (removeWhenDone && hasPlayed && !IsPlaying() &&
      std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(),
                           [](const auto& system) { return system->IsPlaying(); })) {
    Destroy(GetNode());
  }
}

/// The burst waits for this step, so that a new system can still be placed, tinted or stopped.
void ParticleSystem::EmitDue() {
  // True in the first step after a rewind only, as `time` grows below.
  if (time == 0) Emit(burst);
  hasPlayed = true;
  time += Time::kDelta;
  owed += std::max(rate, 0.f) * Time::kDelta;
  Emit(int(owed));
  // Keeps the fraction for later steps: 1.25 owed spawns one particle and leaves 0.25, so low
  // rates still add up.
  owed -= std::floor(owed);
  // With a duration the clock decides. Without one, a system that has only a burst ends after this
  // step, and one with a rate runs until it is stopped.
  if (duration > 0 ? time >= duration : rate <= 0 && burst > 0) emitting = false;
}

void ParticleSystem::Fly() {
  const float pull = gravity * Unit() * Time::kDelta;
  // Exponential decay makes the loss independent of the step length: a drag of 1 leaves about 37%
  // of the speed after a second.
  const float slowing = std::exp(-drag * Time::kDelta);
  for (Particle& particle : particles) {
    particle.age += Time::kDelta;
    // Velocity changes before position, so this step's gravity and drag already count in the move.
    particle.velocity = (particle.velocity - Vector2{0, pull}) * slowing;
    particle.position += particle.velocity * Time::kDelta;
    particle.angle += particle.spin * Time::kDelta;
  }
  std::erase_if(particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Spawn(Vector2 localOrigin) {
  // The limit is per system, and the surplus is dropped silently: `Emit(600)` on an empty system
  // leaves 500.
  if (particles.size() >= kMaxParticles) return;
  const Vector2 inBox = box * Vector2{Random::Value() - 0.5f, Random::Value() - 0.5f};
  const Vector2 start = localOrigin + inBox + Random::InsideUnitCircle() * radius;
  // `spread` is the full angle, centred on `direction`: 90 with a spread of 30 gives 75 to 105
  // degrees.
  const Vector2 velocity = Heading(direction + spread * (Random::Value() - 0.5f)) * speed.Pick();
  const Matrix space = local ? Matrix{1} : Owner().LocalToWorld();
  // The fourth component is 1 for the position, which takes the translation along, and 0 for the
  // velocity, which is only turned and scaled. A lifetime of at least one step keeps
  // `DrawParticle` from dividing by zero.
  particles.push_back({.sprite = sprites.empty() ? sprite : Random::Pick(sprites),
                       .color = colors.empty() ? color : Random::Pick(colors),
                       .position = space * Vector4(start, 0, 1),
                       .velocity = space * Vector4(velocity, 0, 0),
                       .size = size.Pick() * Unit(),
                       .angle = angle.Pick(),
                       .spin = spin.Pick(),
                       .swayPhase = Random::Value(),
                       .lifetime = std::max(lifetime.Pick(), Time::kDelta)});
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
  if (!particle.sprite) return;
  const Sprite& picture = *particle.sprite;
  const float life = particle.age / particle.lifetime;
  // An empty curve evaluates to 0 and would make the particle vanish, so no keys means full size.
  const float side = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
  // The longer side of the picture gets the length `side`: 200 by 100 at 0.5 becomes 0.5 by 0.25.
  const Vector2 extent = picture.Size() * side / std::max(picture.Size().x, picture.Size().y);
  const float swing = std::sin((particle.swayPhase + particle.age * kSwaysPerSecond) * kFullTurn);
  // Sway shifts only the drawn place, never the simulated position.
  const Vector2 centre = particle.position + Vector2{sway * swing * Unit(), 0};

  const Vector2 right = Heading(particle.angle);
  const Vector2 up{-right.y, right.x};
  Quad corners = Corners(Rect::Around({}, extent));
  for (Vector2& corner : corners) corner = centre + right * corner.x + up * corner.y;

  Color tint = particle.color * colorOverLife.Evaluate(life);
  // With a fade of 0.3 the alpha holds until 0.7 of the life and is halved at 0.85.
  if (fade > 0) tint.a *= Clamp01((1 - life) / fade);
  painter.DrawQuad(picture.Page().Get(), corners, Corners(picture.PageUv()), tint);
}

float ParticleSystem::Unit() const {
  // Column 1 of the matrix is the system's y axis in the world, so its length is the vertical
  // scale. Local particles use 1, since they are drawn under the system's transform.
  return local ? 1 : glm::length(Vector2(Owner().LocalToWorld()[1]));
}

}  // namespace engine
