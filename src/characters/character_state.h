#pragma once

#include <functional>
#include <string>

#include "entities/entity.h"
#include "entities/state_manager.h"

namespace zorpa {

class CharacterBase;

/// A posture, named by its node. It gives the character its shape and animation, and its record
/// names the furniture to go back to on the next visit.
class CharacterState : public IState {
 public:
  static constexpr const char* STAND = "Stand";
  static constexpr const char* SIT = "Sit";
  static constexpr const char* SLEEP = "Sleep";
  static constexpr const char* TRAMPOLINE = "Trampoline";

  static void Describe(engine::Schema<CharacterState>& schema);

  void OnInit(Ref<IObject> parent) override;
  void OnEnter(Ref<IState> prevState) override;
  void OnReset() override;
  Json ToJSON() override;
  /// Reads the record of any state, not only its own.
  void FromJSON(const Json& node) override;

  /// The GUID under which an entity is saved as a seat, a bed or a stand; nothing if it is none.
  static std::optional<std::string> CheckingWrapper(Ref<IEntity> entity);

 protected:
  using Fits = std::function<bool(Ref<IEntity>)>;

  virtual std::string_view StandTrigger() const;
  /// Nothing would take the character back.
  virtual void OnStranded() {}
  void TakeShape(Ref<engine::BoxCollider> shape, bool mirrored = false) const;
  /// Once the room has settled, puts the character on the nearest entity that fits and takes it.
  void GoBack(const Json& record, Fits fits);

  Ref<CharacterBase> character;
  Ref<engine::BoxCollider> touchCollider;

 private:
  void SetAnimation(const std::string& name) const;
  engine::Routine SetProperAnimation(Fits fits);
  std::vector<Ref<IEntity>> EntitiesNearby() const;

  /// What was read, while the character is still on its way back there.
  Json pending;
};

/// Its box is drawn for a head that lies to the left.
class CharacterStateSleep : public CharacterState {
 public:
  static void Describe(engine::Schema<CharacterStateSleep>& schema);

  void OnEnter(Ref<IState> prevState) override;
  Json ToJSON() override;

 private:
  std::string_view LyingTrigger() const;

  Ref<engine::BoxCollider> verticalCollider;  ///< The shape in an upright bed.
};

/// A baby that is awake, which may be in someone's hand.
class NewBornState : public CharacterState {
 public:
  Json ToJSON() override;
  void FromJSON(const Json& node) override;

 private:
  std::string_view StandTrigger() const override { return "idle"; }
  /// Whoever held it may have moved to another room since.
  void OnStranded() override;
};

using NewBornSleepState = CharacterStateSleep;

}  // namespace zorpa
