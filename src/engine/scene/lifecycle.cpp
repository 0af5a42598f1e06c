/*
 * Runs component hooks as the tree changes and as `Update` is called. Refreshing a branch settles
 * its activity flags, then creates its components, then enables or disables them; enabling also
 * puts a component on the schedule that `Update` walks. Destruction is split: `Doom` only queues a
 * node, and `EndDoomed` passes the queue to `End`, which deactivates, calls the destroyed hooks,
 * expires and lastly frees.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The components that are waiting to start or that want updates, in the order of enabling.
AppStatic<std::vector<Ref<Component>>> schedule;
AppStatic<std::vector<Ref<Node>>> doomedNodes;

}  // namespace

void Lifecycle::UpdateActivity(Node& node, Components& changed) {
  const bool mayBeActive = node.parent ? node.parent->activeInHierarchy : node.scene != nullptr;
  const bool active = mayBeActive && node.activeSelf && !node.ending;
  // A node's activity follows from its parent's and its own flags, so where it hasn't changed,
  // nothing below can have changed either and the walk stops.
  if (active == node.activeInHierarchy) return;
  node.activeInHierarchy = active;
  for (const auto& component : node.components) changed.push_back(component.get());
  for (const auto& child : node.children) UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(Node& node) {
  Components changed;
  UpdateActivity(node, changed);
  // Creating is a pass of its own, so that an enabled hook finds the other components of the
  // branch already created.
  for (Component* component : changed) Create(*component);
  for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Create(Component& component) {
  if (component.created || !component.node->activeInHierarchy) return;
  // Set before the hook runs, so a hook that leads back here, say by toggling its node, isn't
  // called twice.
  component.created = true;
  Guard(&component, [&] { component.OnCreated(); });
}

void Lifecycle::Refresh(Component& component) {
  Create(component);
  // Looks at the node alone: merely disabling a component doesn't stop its routines here.
  if (!component.node->activeInHierarchy) component.StopAllRoutines();
  if (component.running == component.IsActiveAndEnabled()) return;

  component.running = !component.running;
  // A component disabled and enabled again between two updates is still on the list; `scheduled`
  // keeps it from being entered twice.
  if (component.running && !component.scheduled) {
    component.scheduled = true;
    schedule->emplace_back(&component);
  }
  Guard(&component, [&] { component.running ? component.OnEnabled() : component.OnDisabled(); });
}

Node& Lifecycle::Place(std::unique_ptr<Node> tree, Node* parent, Scene& scene) {
  return (parent ? *parent : scene.holder).Adopt(std::move(tree));
}

void Lifecycle::MoveToScene(Node& node, Scene& scene) { node.MoveUnder(scene.holder, true); }

void Lifecycle::Populate(Scene& scene, std::unique_ptr<Node> tree) {
  // A new holder is active. Switching it off lets the roots be adopted without hooks and gives
  // `Refresh` a change to act on; otherwise `UpdateActivity` would return at the holder and no
  // root would wake.
  scene.holder.activeInHierarchy = false;
  for (auto& root : std::exchange(tree->children, {})) scene.holder.Adopt(std::move(root));
  Refresh(scene.holder);
}

template <class Hook>
void Lifecycle::CallCreated(const std::vector<Ref<Component>>& components, Hook hook) {
  for (const Ref<Component>& component : components) {
    // `created` is false before the first activation and again after the destroyed hook, so
    // components outside that span hear nothing.
    if (component && component->created) Guard(component, [&] { hook(*component); });
  }
}

void Lifecycle::NotifyParentChanged(Node& node) {
  CallCreated(node.GetComponents<Component>(), [](Component& c) { c.OnParentChanged(); });
}
void Lifecycle::NotifyPaused(bool paused) {
  CallCreated(FindComponents<Component>(), [&](Component& c) { c.OnPaused(paused); });
}
void Lifecycle::NotifyQuitting() {
  CallCreated(FindComponents<Component>(), [](Component& c) { c.OnQuitting(); });
}

void Lifecycle::Update() {
  std::vector<Ref<Component>>& list = *schedule;
  // The size is read anew at every turn, so a component that a hook enables in mid-pass can still
  // be called in that pass.
  const auto callEach = [&](auto isDue, auto hook) {
    // Hooks add to the list, so no iterator would survive.
    for (std::size_t i = 0; i < list.size(); ++i) {
      Component* component = list[i].Get();
      if (component && component->running && isDue(*component)) {
        Guard(list[i], [&] { hook(*component); });
      }
    }
  };
  // Fixed steps come before the started hooks, so a newly enabled component gets `OnStarted` and
  // `OnUpdate` in one call of `Update`, and its first `OnFixedStep` in the next.
  callEach([](Component& c) { return c.started && c.wantsFixedStep; },
           [](Component& c) { c.OnFixedStep(); });
  // The test itself sets `started`, which is what limits the hook to one call per component.
  callEach([](Component& c) { return !std::exchange(c.started, true); },
           [](Component& c) { c.OnStarted(); });
  callEach([](Component& c) { return c.started && c.wantsUpdate; },
           [](Component& c) { c.OnUpdate(); });

  // Dropping entries waits until no pass is indexing the list. `scheduled` is cleared with the
  // entry, so that enabling the component later enters it again.
  std::erase_if(list, [](const Ref<Component>& c) {
    if (!c) return true;
    c->scheduled = c->running && (c->wantsUpdate || c->wantsFixedStep);
    return !c->scheduled;
  });
}

void Lifecycle::Doom(Node& node) {
  if (!std::exchange(node.doomed, true)) doomedNodes->emplace_back(&node);
}

// Hooks may doom further nodes while `End` runs. The queue is emptied before each round, so these
// land in the next one, and the loop ends when a round adds none.
void Lifecycle::EndDoomed() {
  while (!doomedNodes->empty()) End(std::exchange(*doomedNodes, {}));
}

void Lifecycle::EndScenes(std::span<const std::unique_ptr<Scene>> scenes) {
  std::vector<Ref<Node>> holders;
  for (const auto& scene : scenes) holders.emplace_back(&scene->holder);
  End(holders);
}

void Lifecycle::RunDestroyedHook(Component& component) {
  if (std::exchange(component.created, false)) {
    Guard(&component, [&] { component.OnDestroyed(); });
  }
}

void Lifecycle::End(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    // Makes `UpdateActivity` compute false for this node whatever its other flags say, so the
    // refresh disables the whole branch. This is done for all nodes before the first destroyed
    // hook.
    node->ending = true;
    Refresh(*node);
  }
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    for (const auto& component : node->GetComponentsInChildren<Component>(Search::All)) {
      // An earlier hook may have carried it to safety.
      if (component->node->IsChildOf(node)) RunDestroyedHook(*component);
    }
  }

  // Owns the detached branches until the function returns, so they are freed only after every node
  // has expired and `DropOrphans` has run.
  std::vector<std::unique_ptr<Node>> remains;
  for (const Ref<Node>& ref : nodes) {
    Node* node = ref.Get();
    if (!node) continue;
    Expire(*node);
    // A scene's holder has no parent; it is a member of its scene and goes when the caller frees
    // that.
    if (node->parent) remains.push_back(node->Detach());
  }
  Routines::DropOrphans();
}

void Lifecycle::Expire(Node& node) {
  node.Expire();
  for (const auto& component : node.components) component->Expire();
  for (const auto& child : node.children) Expire(*child);
}

}  // namespace engine
