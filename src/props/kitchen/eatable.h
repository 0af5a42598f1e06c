#pragma once

#include "entities/stack.h"

namespace zorpa {

namespace EatableState {
inline constexpr int Raw = 1;
inline constexpr int Cooking = 2;
inline constexpr int Cooked = 3;
inline constexpr int Burned = 4;
}  // namespace EatableState

/// Food. It can be cut, piled up, cooked and eaten, and comes back raw and whole with the room.
class IOEatable : public IOStack {
 public:
  static void Describe(engine::Schema<IOEatable>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  /// Cooks on from the state it has reached, with a fresh timer.
  void StartPreparing();
  void StopPreparing() { prepareCoroutine.Stop(); }
  /// Shows it cut, if it can be.
  void ChangeSpriteOnStacked();
  /// Shrinks away at a mouth's world position, and is gone.
  void BeEatenAt(Vector3 mouth);

  int CookingState() const { return eatableState; }
  Color EatableColor() const { return eatableColor; }

  /// The colour of its crumbs.
  Color eatableColor = engine::kWhite;

 private:
  bool CanStack(Ref<IObject> interactee) const;
  void StackEatableItems(Ref<IOEatable> other);
  void SetColliderSize();
  void UpdateEatableState(int state);
  engine::Routine PrepareEnumerator();

  Ref<engine::SpriteRenderer> eatableRenderer;
  /// Without one it can be neither cut nor put on other food.
  Ref<engine::Sprite> cuttingSprite;

  int eatableState = EatableState::Raw;
  engine::RoutineHandle prepareCoroutine;
};

}  // namespace zorpa
