/*
 * Calls actions by name on the components of nodes. The senders differ in which components they
 * gather, and `Deliver` makes the calls for them and for bindings. A binding is checked once, when
 * `ReadContent` reads it, and `Invoke` then ignores whether anything took the action.
 */
#include "engine/scene/actions.h"

#include <algorithm>

#include "engine/scene/classes.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

bool Deliver(const std::vector<Ref<Component>>& receivers, std::string_view action,
             const ActionArgument& argument) {
  bool delivered = false;
  for (const Ref<Component>& receiver : receivers) {
    // `|=` has no short circuit, so a receiver that takes the action doesn't keep it from the
    // later ones.
    delivered |= Classes::CallAction(*receiver, action, argument);
  }
  return delivered;
}

}  // namespace

bool HasAction(const Node& node, std::string_view action) {
  return std::ranges::any_of(node.OwnedComponents(), [&](const auto& component) {
    return Classes::HasAction(*component, action);
  });
}

bool SendMessage(Ref<Node> node, std::string_view action, const Json& argument) {
  return Deliver(node->GetComponents<Component>(), action, {argument, {}});
}

void BroadcastMessage(Ref<Node> node, std::string_view action, const Json& argument) {
  Deliver(node->GetComponentsInChildren<Component>(), action, {argument, {}});
}

void SendMessageUpwards(Ref<Node> node, std::string_view action, const Json& argument) {
  Deliver(node->GetComponentsInParent<Component>(), action, {argument, {}});
}

void ActionBinding::Describe(Schema<ActionBinding>& schema) {
  schema.Field("target", &ActionBinding::target)
      .Field("action", &ActionBinding::action)
      .Field("argument", &ActionBinding::argument)
      .Field("nodeArgument", &ActionBinding::nodeArgument);
}

void ActionBinding::Invoke() const {
  if (!target) return;
  // The node handles this one itself, so a binding never reaches a component's action of the same
  // name.
  if (action == kSetActive) {
    target->SetActive(argument.AsBool());
  } else {
    // By value: the action may rebind the button that holds this binding.
    Deliver(target->GetComponents<Component>(), std::string(action), {argument, nodeArgument});
  }
}

void ReadContent(ActionBinding& binding, const Json& json, const Reader& reader) {
  detail::ReadRecord(detail::RecordFields<ActionBinding>(), &binding, json, reader);
  // This comes before the check, which dereferences the target and names its path in the error.
  if (!binding.target) ReadValue(binding.target, Json("."), reader);
  // "SetActive" is exempt, as no component has to declare it.
  if (binding.action != kSetActive && !HasAction(*binding.target, binding.action)) {
    reader.Fail(binding.target->Path() + " has no action \"" + binding.action + "\"");
  }
}

}  // namespace engine
