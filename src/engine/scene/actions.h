#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace engine {

class Reader;
template <class T>
class Schema;

/// Whether a component on `node` declares the action.
bool HasAction(const Node& node, std::string_view action);

/// Calls the action on every component of `node` that declares it, enabled or not; an exception
/// is reported and costs that one call. False when none declares it.
bool SendMessage(Ref<Node> node, std::string_view action, const Json& argument = {});
/// The same for the node and every active node below it.
void BroadcastMessage(Ref<Node> node, std::string_view action, const Json& argument = {});
/// The same for the node and all above it.
void SendMessageUpwards(Ref<Node> node, std::string_view action, const Json& argument = {});

/// A call that content wires up: `{"target": "@Panel", "action": "Show", "argument": 2}`. The
/// target defaults to the node that holds the binding. Every node has the action "SetActive".
struct ActionBinding {
  static void Describe(Schema<ActionBinding>& schema);

  /// Does nothing once the target is destroyed.
  void Invoke() const;

  Ref<Node> target;
  std::string action;
  Json argument;
  Ref<Node> nodeArgument;
};
void ReadContent(ActionBinding& binding, const Json& json, const Reader& reader);

}  // namespace engine
