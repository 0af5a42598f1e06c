#pragma once

#include <vector>
#include "engine/animation/animator.h"
#include "entities/unmovable.h"

namespace zorpa {

/// Up to three things bounce on it until they are taken off.
class IETrampoline : public Unmovable<IObject> {
 public:
  static void Describe(engine::Schema<IETrampoline>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  /// Its "children" are saved on the mat, wherever in the air they are.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override { RestoreChildren(node["children"]); }

 private:
  struct Jumper {
    Ref<IObject> object;
    engine::RoutineHandle routine;
  };

  engine::Routine Jump(Ref<IObject> interactee, Vector3 initPos);
  void OnLanding(Ref<IObject> jumper) const;

  float jumpHeight = 2;
  bool characterOnly = false;

  Ref<engine::Animator> animator;
  std::vector<Jumper> jumpers;
};

}  // namespace zorpa
