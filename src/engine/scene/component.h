#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

template <class T>
class Schema;

/// Which template a component was read from.
struct TemplateOrigin {
  std::string path;
  std::string guid;
};

/// A look or a behaviour on a node. The engine calls the hooks; an exception from one is reported
/// and costs only that call. Templates run no hook but `OnLoaded`.
class Component : public Object {
 public:
  static void Describe(Schema<Component>& schema);

  Ref<Node> GetNode() const { return node; }
  /// The node's name.
  const std::string& Name() const { return node->Name(); }
  std::string DebugName() const override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && node->ActiveInHierarchy(); }
  /// It goes at the end of this step, alone or with its node.
  bool IsBeingDestroyed() const { return node->IsBeingDestroyed(); }

  /// Runs the first step at once. The routine dies when this component is destroyed or its node
  /// is deactivated, and does not start on an inactive node.
  RoutineHandle Start(Routine routine);
  /// Runs `action` once after a wait, as such a routine.
  RoutineHandle After(Wait wait, std::function<void()> action);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return node->GetComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return node->GetComponents<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return node->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return node->GetComponentsInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    return node->GetComponentInParent<T>(search);
  }

 protected:
  /// The whole tree has been read from content (copies skip this). `origin` is null except on a
  /// template's root. The place to derive a default, or to refuse content by throwing.
  virtual void OnLoaded(const TemplateOrigin* /*origin*/) {}
  /// Once, when the node is first active. A new tree has all its fields by then, and all of it is
  /// created before any of it is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update. Start a routine here for work that takes frames.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. Everything that is destroyed with it can still be reached.
  virtual void OnDestroyed() {}
  virtual void OnPaused(bool /*paused*/) {}
  virtual void OnQuitting() {}
  /// The node got another parent.
  virtual void OnParentChanged() {}

  /// The node, for the engine's own hot paths.
  Node& Owner() const { return *node; }

 private:
  friend class Node;
  friend class TreeBuilder;
  friend class Lifecycle;

  // Override these but don't call them: reaching one tells the engine to stop calling.
  virtual void OnUpdate() { wantsUpdate = false; }
  virtual void OnFixedStep() { wantsFixedStep = false; }

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;  ///< Between the enabled and disabled hooks.
  bool started = false;
  bool scheduled = false;
  bool wantsUpdate = true;
  bool wantsFixedStep = true;
  std::vector<RoutineHandle> routines;
};

}  // namespace engine
