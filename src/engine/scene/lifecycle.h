#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

/// Decides when each hook runs. Internal to the scene folder.
///
/// Hooks may change the tree at will, so every walk first lists whom it will call and then checks
/// each again at its turn. Nothing is deleted outside `End`.
class Lifecycle {
 public:
  /// Brings a branch, or one component, in line with its active and enabled flags: this runs the
  /// first hooks of a tree that has just been placed.
  static void Refresh(Node& node);
  static void Refresh(Component& component);

  /// Puts a detached tree under `parent`, or among the roots of `scene` when that is null.
  static Node& Place(std::unique_ptr<Node> tree, Node* parent, Scene& scene);
  static void MoveToScene(Node& node, Scene& scene);
  /// Makes the children of `tree` the roots of `scene`, and runs their first hooks.
  static void Populate(Scene& scene, std::unique_ptr<Node> tree);

  static void NotifyParentChanged(Node& node);
  static void NotifyPaused(bool paused);
  static void NotifyQuitting();

  /// Fixed step, started hooks and updates.
  static void Update();

  static void Doom(Node& node);
  static void EndDoomed();
  static void EndScenes(std::span<const std::unique_ptr<Scene>> scenes);

 private:
  using Components = std::vector<Component*>;

  static void UpdateActivity(Node& node, Components& changed);
  static void Create(Component& component);
  static void RunDestroyedHook(Component& component);
  static void End(const std::vector<Ref<Node>>& nodes);
  static void Expire(Node& node);
  template <class Hook>
  static void CallCreated(const std::vector<Ref<Component>>& components, Hook hook);
};

}  // namespace engine
