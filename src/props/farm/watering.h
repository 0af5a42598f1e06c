#pragma once

#include <vector>
#include "engine/audio/audio.h"
#include "entities/unmovable.h"
#include "props/farm/growing.h"
#include "props/farm/tools.h"

namespace zorpa {

class IOSimpleTap;

/// What waters several fields at once.
class ISprinkler {
 public:
  virtual ~ISprinkler() = default;

  virtual const std::vector<Ref<IGrowingField>>& growingFields() const = 0;
  /// One frame of water for each.
  virtual void Watering() = 0;
};

/// The fields that one source of water reaches, each listed once.
class Sprinkler : public ISprinkler {
 public:
  const std::vector<Ref<IGrowingField>>& growingFields() const override { return fields; }
  void Watering() override;

  void AddField(Ref<IGrowingField> field);
  void RemoveField(Ref<IGrowingField> field) { std::erase(fields, field); }
  void ClearFieldList() { fields.clear(); }

 private:
  std::vector<Ref<IGrowingField>> fields;
};

/// Waters the growable field under its spout.
class WateringCan : public IOPouringTool {
 public:
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

 private:
  Sprinkler sprinkler;
};

/// Waters all that grows in its area while its tap is open, once its pipe is mended.
class GroundSprinkler : public Unmovable<IObject> {
 public:
  static void Describe(engine::Schema<GroundSprinkler>& schema);

  void Init() override;
  void IUpdate() override;

  /// Opens the tap.
  void Startsprinkler(bool isPipeFixed);

 private:
  using IObject::OnTap;
  /// Follows the tap's state.
  void OnTap(int currentState);
  void AddGrowingField();

  Ref<engine::ParticleSystem> sprinkleEffect;
  Ref<IOSimpleTap> tap;
  Ref<engine::BoxCollider> areaCollider;

  Sprinkler sprinkler;  ///< Empty while it is off.
  bool isFixed = false;
};

/// A leaking pipe that is mended step by step, and leaks again at the next visit.
class IOPipeLine : public IObject {
 public:
  static void Describe(engine::Schema<IOPipeLine>& schema);

  void Init() override;
  /// One step of the repair, unless one is under way. Clips reach it as the event "FixPipeLine".
  void FixPipeLine();

 private:
  int StepCount() const { return static_cast<int>(pipeSprites.size()); }
  engine::Routine Fix();
  void DecreaseEmissionRate();
  void StartWater();

  std::vector<Ref<engine::Sprite>> pipeSprites;  ///< Its look after each step.
  Ref<engine::SpriteRenderer> pipe;
  std::vector<Ref<GroundSprinkler>> waterSprinkler;
  Ref<engine::ParticleSystem> waterParticles;  ///< The leak.
  Ref<engine::AudioSource> AudioSource3d;

  Ref<engine::Animator> pipeFixAnimator;
  engine::RoutineHandle fixPipeCoroutine;
  float initialEmittedParticles = 0;
  int index = 0;  ///< Steps done.
};

}  // namespace zorpa
