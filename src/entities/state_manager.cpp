/*
 * Switches a character between state components, by name or by index. Names come from the
 * character as delegate, and their order must match `IStates`, since a name's position is used as
 * the index.
 */
#include "entities/state_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/schema.h"
#include "entities/object.h"

namespace zorpa {

void StateManager::Describe(engine::Schema<StateManager>& schema) {
  schema.Field("character", &StateManager::character).Field("IStates", &StateManager::IStates);
}

void StateManager::Init() {
  // Must come first, because StateNames() asks `target`.
  target = character.As<IStateManagerDelegate>();
  const std::size_t count = StateNames().size();
  if (count > IStates.size()) throw std::logic_error("a state name has no state component");
  for (std::size_t index = 0; index < count; ++index) IStates[index]->OnInit(character);
}

void StateManager::SetState(std::string_view newStateName) {
  const std::vector<std::string> names = StateNames();
  const auto found = std::ranges::find(names, newStateName);
  // An unknown name becomes -1, for which GetState gives null, so the current state is left and
  // none entered.
  SetState(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
}

void StateManager::SetState(int index) {
  const Ref<IState> next = GetState(index);
  if (next == currentState) return;
  // During both hooks `currentState` is still the old state; it changes only after they return.
  if (currentState) currentState->OnExit(next);
  if (next) next->OnEnter(currentState);
  currentState = next;
}

Ref<IState> StateManager::GetState(int index) const {
  return index >= 0 && index < std::ssize(IStates) ? IStates[index] : nullptr;
}

}  // namespace zorpa
