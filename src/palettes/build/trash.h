#pragma once

#include <string>

#include "common/state.h"
#include "engine/animation/curve.h"
#include "entities/entity.h"

namespace engine {
class SpriteRenderer;
}

namespace zorpa {

/// The build-mode dustbin. It hangs from the camera, and slides in from the left once something has
/// been held for a moment. It swallows things, and flings characters back into the room.
class IETrash : public IEntity {
 public:
  static void Describe(engine::Schema<IETrash>& schema);

  void Init() override;
  void IEUpdate() override;
  /// Takes only what is at its mouth, and nothing while it is hidden.
  bool OnHandleInteractee(Ref<IObject> interactee) override;

  void ToggleVisibility(State newState);
  bool IsCloseToSnapArea(Vector2 point) const;
  /// While an object is near, the room doesn't scroll.
  bool OnHoverEnterInteractee(Ref<IObject> interactee);
  void OnHoverInteracteeExit(Ref<IObject> interactee);

  State IsShowing = State::Hidden;
  /// From its position to its mouth, which draws a held object.
  Vector3 offsetPos{0, 0.75f, 0.5f};

 private:
  engine::Routine UpdatePosition();
  void ShowHighlight() const;
  void ComeAndGo(Ref<IObject> held);
  void UpdateHighlight(Ref<IObject> held);
  float SquaredDistanceTo(Vector2 point) const;

  void RecycleOrDestroy(Ref<IObject> interactee);
  void FlingBack(Ref<IObject> character) const;
  engine::Routine ThrowInDustbin(Ref<IObject> interactee);

  Ref<engine::SpriteRenderer> trashCan;
  Ref<engine::SpriteRenderer> alphaSpriteRenderer;  ///< The glow.
  Color normalColor{1, 1, 1, 0};
  Color onHoverColor;
  Vector3 startAlphaSize{0.75f, 0.75f, 1};
  Vector3 endAlphaSize{0.95f};
  engine::Curve yCurve;  ///< The height of a throw over its progress.
  std::string trashVisibleSound = "trash transition";
  std::string interactSound = "trash interaction";
  float squaredHoverEnterDistance = 12;
  float squaredSnapDistance = 2.2f;

  float hideXPos = 0;
  float showXPos = 0;
  float visibility = 0;
  float entityHoldTimer = 0;
  float highlight = 0;  ///< 0 to 1.
  Vector3 cameraPos{0};
  engine::RoutineHandle dustbinThrowRoutine;
};

}  // namespace zorpa
