#pragma once

#include <string>
#include "engine/animation/particle_system.h"
#include "entities/loose_holder.h"
#include "entities/simple.h"
#include "entities/unmovable.h"

namespace zorpa {

/// The lid of a dustbin.
class IODustbinTop : public IOSimple {
 public:
  static void Describe(engine::Schema<IODustbinTop>& schema);

  void Init() override;
  void PlayLidSound() const { PlaySound(dustbinLidSound); }

 private:
  std::string dustbinLidSound;
};

/// Swallows what is dropped into it, unless its lid is on.
class IODustbin : public Unmovable<IOSimple>, public ILooseHolder {
 public:
  static void Describe(engine::Schema<IODustbin>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;

 private:
  void PutOn(Ref<IODustbinTop> top);
  bool Swallow(Ref<IObject> rubbish);

  Vector3 baseLine{0};  ///< Its y is the height of the rim.
  std::string trashSound = "trash sound";

  Ref<engine::ParticleSystem> vfxPoof;
  Ref<IODustbinTop> lid;  ///< While it is on.
};

}  // namespace zorpa
