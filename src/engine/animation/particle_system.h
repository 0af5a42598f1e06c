#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A number drawn anew for each particle. Content writes `2` or `[1, 3]`.
struct RandomRange {
  float Pick() const;

  float min = 0;
  float max = 0;
};
void ReadContent(RandomRange& range, const Json& json, const Reader& reader);

/// Emits small sprites that fly, turn and fade. docs/animation.md lists the fields. Playing and
/// stopping reach the systems on the nodes below too.
class ParticleSystem final : public Renderer {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts emitting. A looping system that is emitting carries on; any other starts again.
  void Play();
  /// Stops emitting and lets the particles in the air finish.
  void Stop();
  bool IsEmitting() const { return emitting; }
  /// Emitting, or with particles still in the air.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  /// At once, whether or not it is emitting.
  void Emit(int count);
  void EmitAt(Vector3 worldPosition, int count = 1);

  /// Particles a second.
  float Rate() const { return rate; }
  void SetRate(float value) { rate = value; }
  /// For the particles to come; it replaces the choice of `colors`.
  void SetStartColor(Color value);
  /// Over 0..1 of each particle's life; it multiplies the start colour.
  void SetColorOverLife(Gradient gradient) { colorOverLife = std::move(gradient); }

  void Draw(Painter& painter) override;
  std::optional<Rect> CullingBounds() const override;
  /// It is one when it hangs in an overlay canvas.
  bool IsOverlay() const override;

  /// The particle phase of a step.
  static void UpdateAll();

 private:
  struct Particle {
    Ref<Sprite> sprite;
    Color color;
    Vector2 position;
    Vector2 velocity;
    float size;
    float angle;
    float spin;
    float swayPhase;
    float lifetime;
    float age = 0;
  };

  void OnLoaded(const TemplateOrigin* origin) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Begin();
  void Advance();
  void EmitDue();
  void Fly();
  void Spawn(Vector2 localOrigin);
  void DrawParticle(Painter& painter, const Particle& particle) const;
  /// World units per unit of this system, for particles that stay behind in the world.
  float Unit() const;

  Ref<Sprite> sprite;
  std::vector<Ref<Sprite>> sprites;
  Color color = kWhite;
  std::vector<Color> colors;
  Gradient colorOverLife;
  Curve sizeOverLife;
  float rate = 0;
  int burst = 0;
  float duration = 0;
  RandomRange lifetime{0.7f, 1};
  RandomRange speed{1, 2};
  RandomRange size{0.25f, 0.4f};
  RandomRange angle;
  RandomRange spin;
  float direction = 90;
  float spread = 360;
  float radius = 0;
  Vector2 box{0};
  float gravity = 0;
  float drag = 0;
  float sway = 0;
  float fade = 0.3f;
  bool local = false;
  bool playOnEnable = true;
  bool removeWhenDone = false;

  bool emitting = false;
  bool stopped = false;  ///< A stop that comes before it is enabled holds.
  bool hasPlayed = false;
  float time = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has built up.
  std::vector<Particle> particles;
};

}  // namespace engine
