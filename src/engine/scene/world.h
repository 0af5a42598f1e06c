#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

/// An empty node at its parent's origin. Without a parent it is a root of the active scene.
Ref<Node> CreateNode(std::string name, Ref<Node> parent = {});

/// Copies a template or a live node with all below it: declared fields only, with references
/// inside the tree pointing into the copy. The copy's name ends in "(Clone)", it keeps the local
/// transform, and its created and enabled hooks have run on return.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
/// The same, placed in the world before any hook runs.
Ref<Node> Instantiate(Ref<Node> original, Vector3 position, Quaternion rotation = kNoRotation,
                      Ref<Node> parent = {});

namespace detail {
int IndexOnNode(const Component& component);
Ref<Component> ComponentAt(const Node& node, int index);
}  // namespace detail

/// Copies a component's node, and gives the component's counterpart on the copy.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
  const int index = detail::IndexOnNode(*original);
  return detail::ComponentAt(*Instantiate(original->GetNode(), placement...), index)
      .template As<T>();
}

/// Takes effect at the end of the step, or of the first step after `delay` seconds. Harmless when
/// repeated or given an empty handle.
void Destroy(Ref<Node> node, float delay = 0);

/// Makes the node a root that survives scene changes, until it is parented into a scene again.
void MakePersistent(Ref<Node> node);

/// The roots of every loaded scene in the order of loading, then the persistent ones.
std::vector<Ref<Node>> AllRoots();

/// Where a node comes in a depth-first walk from `AllRoots`: of two places, the greater comes
/// later. Drawing follows this walk among things at one depth, so what comes later is on top.
std::vector<int> PlaceInWalk(const Node& node);

/// Every `T` on an active node of any scene, or with `Search::All` on any node.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Ref<Node>& root : AllRoots()) {
    if (search == Search::ActiveOnly && !root->ActiveSelf()) continue;
    for (const Ref<T>& found : root->GetComponentsInChildren<T>(search)) all.push_back(found);
  }
  return all;
}
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
  const auto all = FindComponents<T>(search);
  return all.empty() ? Ref<T>{} : all.front();
}

/// The world's phases of a step, in their order, and its part in the app's life.
namespace World {
/// Advances the time, and loads and unloads the scenes that were asked for.
void BeginStep();
/// Fixed step, started hooks, updates, routines.
void Update();
/// End-of-frame waits, then destruction.
void EndStep();

void SetPaused(bool paused);
/// Runs the quitting hooks and destroys every node. `ResetAppStatics` follows it.
void Quit();
}  // namespace World

}  // namespace engine
