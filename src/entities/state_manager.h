#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

class IObject;

/// One named state of a character. Its name is its node's.
class IState : public engine::Component {
 public:
  virtual void OnInit(Ref<IObject> parent) {}
  /// The other state is empty when there is none.
  virtual void OnEnter(Ref<IState> prevState) {}
  virtual void OnExit(Ref<IState> nextState) {}
  /// Back to the state's resting pose.
  virtual void OnReset() {}
  virtual Json ToJSON() { return Json::Object({{"name", Name()}}); }
  virtual void FromJSON(const Json& node) {}
  virtual void OnTap() {}
};

/// The owner of a `StateManager`.
class IStateManagerDelegate {
 public:
  virtual ~IStateManagerDelegate() = default;
  /// In the order of the manager's states.
  virtual std::vector<std::string> GetStates() const = 0;
  virtual Ref<IState> AddStateComponent(Ref<Node> stateObject) = 0;
};

/// Keeps a character in one state at a time.
class StateManager : public engine::Component {
 public:
  static void Describe(engine::Schema<StateManager>& schema);

  /// Throws unless the character is a delegate with a state for each of its names.
  void Init();
  /// The current state again changes nothing. An unknown one leaves the character with none.
  void SetState(std::string_view newStateName);
  void SetState(int index);
  Ref<IState> GetState(int index) const;
  std::vector<std::string> StateNames() const { return target->GetStates(); }

  Ref<IState> currentState;
  Ref<IObject> character;
  std::vector<Ref<IState>> IStates;

 private:
  Ref<IStateManagerDelegate> target;
};

}  // namespace zorpa
