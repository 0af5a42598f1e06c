#pragma once

#include <string>
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "entities/simple.h"

namespace zorpa {

class IEGrowableField;
class IOPlant;

/// A tool of which, while it is held, only the working end meets what lies under it.
class IOFarmTool : public IOSimple {
 public:
  static void Describe(engine::Schema<IOFarmTool>& schema);

  bool IsOverlapAABB(Ref<IEntity> other) const override;
  void OnSelected() override;
  void OnReleased() override;

 protected:
  void TiltTo(float degrees) { SetLocalRotationLerped(engine::Euler(0, 0, degrees)); }

 private:
  void SetNewInteracteeCollider() { UseInteracteeShape(newInteracteeCollider); }
  void SetDefaultInteracteeCollider() { ResetInteracteeShape(); }

  Ref<engine::Collider> newInteracteeCollider;  ///< The blade, the spout or the mouth.
};

/// Digs both kinds of field.
class IOShovel : public IOFarmTool {
 public:
  static void Describe(engine::Schema<IOShovel>& schema);

  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

 private:
  void Dig() const { animator->Restart("anim0"); }

  Ref<engine::Animator> animator;
};

/// Shakes a seed into each dug and empty growable field that it is held over.
class IOSeedPacket : public IOFarmTool {
 public:
  static void Describe(engine::Schema<IOSeedPacket>& schema);

  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

 private:
  engine::Routine PlaceSeed(Ref<IEGrowableField> field);

  Ref<IOPlant> seed;
  std::string SeedPuttingSound = "seed putting single";
};

/// Tips and pours for as long as it is held.
class IOPouringTool : public IOFarmTool {
 public:
  static void Describe(engine::Schema<IOPouringTool>& schema);

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;

 protected:
  /// A field whose plant has yet to ripen.
  static bool IsThirsty(Ref<IEntity> entity);

 private:
  Ref<engine::ParticleSystem> sprinkleEffect;
  float angle = 40;  ///< Degrees.
};

/// The hand sprinkler, which waters both kinds of field.
class IOSprinkler : public IOPouringTool {
 public:
  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
};

}  // namespace zorpa
