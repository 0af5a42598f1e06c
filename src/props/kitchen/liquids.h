#pragma once

#include <string>

#include "entities/simple.h"

namespace engine {
class Animator;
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
  void SetFillerPropertyBlock(float value, Color color);

  /// What it holds at first, and what it pours.
  Color liquidColor = engine::kWhite;

 private:
  /// One frame's tilting. True once it is far enough over to pour.
  bool RotateFiller();
  void PourInto(Ref<IOLiquidFiller> other);

  std::string pourSound;
  std::string drinkSound = "sfx_drink";
  /// The sigh after a drink.
  std::string emptySound = "sfx_drinkAhh";
  /// It never runs dry, and shows no level.
  bool rotateInfinitely = false;
  Ref<engine::SpriteRenderer> fillerRenderer;
  float fillerRotation = 0;  ///< The pouring tilt in degrees. With 0 it never pours.
  float fillerSpeed = 1;     ///< Fillings a second.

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

/// A juice machine. It fills a glass that is held under it or put in it.
class IELiquidDispenser : public IEntity {
 public:
  static void Describe(engine::Schema<IELiquidDispenser>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  void TogglePourAnimation(bool value);

  Color liquidColor = engine::kWhite;

 private:
  void OnObjectPlaced(Ref<IObject> glass);
  engine::Routine FillGlass(Ref<IOLiquidFiller> glass);

  Vector3 restPoint{0};  ///< Where the glass stands, in its own units.
  Ref<IOLiquidFiller> childEntity;
  Ref<engine::Animator> juiceFillAnimator;
  engine::RoutineHandle liquidFillCoroutine;
};

/// A source for an `IOLiquidCarrier`.
class ILiquidFiller {
 public:
  virtual ~ILiquidFiller() = default;
  virtual Ref<IEntity> GetEntity() = 0;
  virtual Color GetLiquidColor() const = 0;
};

/// A prop whose child "filler" is clear until a source tints it.
class IOLiquidCarrier : public IOSimple {
 public:
  void Init() override;
  /// Takes on the source's colour after `waitTime` seconds. Ignored while it is being filled.
  void FillLiquid(Ref<ILiquidFiller> liquidFiller, float waitTime);

 private:
  engine::Routine TakeColor(Ref<ILiquidFiller> liquidFiller, float waitTime);

  Ref<engine::SpriteRenderer> filler;
  engine::RoutineHandle colorRoutine;
};

}  // namespace zorpa
