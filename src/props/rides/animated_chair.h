#pragma once

#include "entities/chair.h"

namespace zorpa {

/// A swing or a rocking toy: a seat that moves while it is taken.
class IOAnimatedChair : public IOChair {
 public:
  static void Describe(engine::Schema<IOAnimatedChair>& schema);

  void Init() override;
  void OnObjectPlaced(Ref<IObject> object) override;
  void OnChildRemoved(Ref<IEntity> removed) override;

 private:
  Ref<Node> parentTransform;  ///< The moving part, which carries the occupant.
  Ref<engine::Animator> anim;
};

}  // namespace zorpa
