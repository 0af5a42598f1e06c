#pragma once

#include <string>
#include "entities/object.h"

namespace zorpa {

/// Takes one rider at a time from its top to its foot, where a character stands up.
class IESlide : public IEntity {
 public:
  static void Describe(engine::Schema<IESlide>& schema);

  void Init() override { id = ID::SLIDE; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;

 private:
  void CharacterPlaced(Ref<IObject> character);
  engine::Routine StartSliding(Ref<IObject> character);
  void OnSlideEnded(Ref<IObject> character);

  Ref<Node> moveFrom;
  Ref<Node> moveTo;   ///< A direct child of `content`.
  Ref<Node> content;  ///< The rider hangs under it.
  float speed = 1;    ///< Rides a second.
  std::string slideAudio;
  bool onlyCharacter = false;

  Ref<IObject> obj;  ///< The rider.
  engine::RoutineHandle ride;
  bool isLettingGo = false;
};

}  // namespace zorpa
