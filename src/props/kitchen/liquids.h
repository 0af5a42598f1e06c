#pragma once

#include <string>

#include "entities/simple.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

/// Something with a drink in it. Held over a mouth or another filler, it tilts and pours.
class IOLiquidFiller : public IOSimple {
 public:
  static void Describe(engine::Schema<IOLiquidFiller>& schema);

  void Init() override;
  void InitAsPaletteObject() override;
  bool IsOverlapAABB(Ref<IEntity> iEntity) const override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  /// One frame's filling. True when it is as good as full.
  bool FillCarrier(Color fillColor);
  /// One frame's pouring. True when it has run dry.
  bool EmptyTheCarrier();

  /// 0 is empty, and 1 full.
  float GetFilledValue() const { return level; }
  Color GetLiquidColor() const { return tint; }
  bool IsCarrierFull() const { return !rotateInfinitely && level >= 1; }
  bool IsCarrierEmpty() const { return !rotateInfinitely && level <= 0; }

 protected:
  virtual void SetDefaultInteracteeCollider() {}
  virtual void SetNewInteracteeCollider() {}
  /// Each is played once in a hover.
  virtual void PlayDrinkSound() { PlaySound(drinkSound); }
  virtual void PlayPourSound() { PlaySound(pourSound); }
  void SetFillerPropertyBlock(float value, Color color);

  /// What it holds at first, and what it pours.
  Color liquidColor = engine::kWhite;

 private:
  /// One frame's tilting. True once it is far enough over to pour.
  bool RotateFiller();
  /// True in a frame in which some has flowed.
  bool PourInto(Ref<IOLiquidFiller> other);
  /// With no target, the stream stops.
  void ShowStream(Ref<IEntity> target) const;

  std::string pourSound;
  std::string drinkSound = "sfx_drink";
  /// The sigh after a drink.
  std::string emptySound = "sfx_drinkAhh";
  /// It never runs dry, and shows no level.
  bool rotateInfinitely = false;
  Ref<engine::SpriteRenderer> fillerRenderer;
  Ref<engine::ParticleSystem> pourEffect;  ///< At its lip, flowing along its own x. Optional.
  float fillerRotation = 0;                ///< The pouring tilt in degrees. With 0 it never pours.
  float fillerSpeed = 1;                   ///< Fillings a second.

  float level = 1;
  Color tint = engine::kWhite;
  /// In this hover, it has been drunk from, and has made its sounds.
  bool carrierTilted = false;
  bool hasSounded = false;
};

/// What glasses and bottles share: they can be drunk from, and while held only their opening meets
/// what is under them.
class IOVessel : public IOLiquidFiller {
 public:
  static void Describe(engine::Schema<IOVessel>& schema);

  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;

 protected:
  void SetDefaultInteracteeCollider() override { ResetInteracteeShape(); }
  void SetNewInteracteeCollider() override { UseInteracteeShape(openCollider); }

 private:
  Ref<engine::Collider> openCollider;
  bool fillAtStart = false;
};

/// Filled from a bottle or a dispenser.
class IOGlass : public IOVessel {
 public:
  void Init() override;
  bool IsOverlapAABB(Ref<IEntity> iEntity) const override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  bool OnHover(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;
};

/// Pours into a glass.
class IOBottle : public IOVessel {
 public:
  void Init() override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
};

}  // namespace zorpa
