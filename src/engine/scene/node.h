#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/layer.h"

namespace engine {

class Component;
class Scene;

/// Whether a search looks at inactive nodes. The node it starts from is always looked at.
enum class Search { ActiveOnly, All };

/// A place in the world: a name, a transform, ordered children and the components that give it a
/// look and a behaviour. Made by `CreateNode` or `Instantiate`, ended by `Destroy` (world.h).
class Node final : public Object {
 public:
  Node();
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  std::string DebugName() const override { return Path(); }

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  bool ActiveSelf() const { return activeSelf; }
  /// This node and all above it are active, in a scene. Never true of a template.
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// Runs the hooks of the whole branch before it returns; deactivating stops its routines.
  void SetActive(bool active);

  /// Part of a tree that is only there to be copied.
  bool IsTemplate() const;
  /// It, or a node above it, goes at the end of this step.
  bool IsBeingDestroyed() const;
  /// Empty for a template.
  Ref<Scene> GetScene() const;

  // The tree

  /// Empty for a root.
  Ref<Node> Parent() const;
  Ref<Node> Root();
  /// Becomes the last child of `newParent`, or a root of its scene when that is empty. Nothing
  /// changes when the parent stays the same; a cycle is refused with a log line.
  void SetParent(Ref<Node> newParent, bool keepWorldTransform = true);
  /// True for the node itself too.
  bool IsChildOf(Ref<const Node> ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A copy of the list, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  /// The first node at a path such as "Head/Mouth" or "../Lid", active or not.
  Ref<Node> Find(std::string_view path);
  /// The first node of a name at any depth below this one, active or not.
  Ref<Node> FindBelow(std::string_view childName) const;

  int SiblingIndex() const;
  /// Clamped to the list.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // The transform. Angles are degrees and read back in 0..360.

  Vector3 LocalPosition() const { return localPosition; }
  Quaternion LocalRotation() const { return localRotation; }
  Vector3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  Vector3 LocalScale() const { return localScale; }
  /// A value that is not finite throws, here and in every setter below.
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// The scale in the world, as far as one vector can say it.
  Vector3 WorldScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
  /// Turns about the node's own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

  const Matrix& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 localPoint) const;
  /// An axis of zero scale gives 0.
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  /// Differs after any change to `LocalToWorld`, for those who cache what follows from it.
  std::uint32_t TransformVersion() const {
    if (matrixIsStale) LocalToWorld();
    return transformVersion;
  }

  // Components. `T` is a class, one of its bases or an interface.

  /// Its created and enabled hooks have run on return, if the node is active.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Reach::Self, Search::All);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Reach::Self, Search::All);
  }
  /// Depth first, from this node.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return First<T>(Reach::Down, search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return All<T>(Reach::Down, search);
  }
  /// From this node up.
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    return First<T>(Reach::Up, search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
    return All<T>(Reach::Up, search);
  }

  /// The lists themselves, for walks that run no game code and change nothing.
  std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children; }
  std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components; }

 private:
  friend class Scene;
  friend class TreeBuilder;
  friend class Lifecycle;

  enum class Reach { Self, Down, Up };
  using Test = bool (*)(Component&);

  template <class T>
  static bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }
  template <class T>
  Ref<T> First(Reach reach, Search search) const {
    return dynamic_cast<T*>(Seek(reach, search, &Is<T>, nullptr));
  }
  template <class T>
  std::vector<Ref<T>> All(Reach reach, Search search) const {
    std::vector<Component*> found;
    Seek(reach, search, &Is<T>, &found);
    std::vector<Ref<T>> result;
    result.reserve(found.size());
    for (Component* component : found) result.push_back(dynamic_cast<T*>(component));
    return result;
  }
  /// Collects every match in `all`, or without it returns the first.
  Component* Seek(Reach reach, Search search, Test test, std::vector<Component*>* all) const;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void NumberChildrenFrom(int index);
  void MoveUnder(Node& newParent, bool keepWorldTransform);
  Component& Attach(std::unique_ptr<Component> component);
  void MarkMoved();

  std::string name;
  Layer layer;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool ending = false;  ///< Its destruction has begun, and nothing activates it again.
  mutable bool matrixIsStale = true;
  mutable std::uint32_t transformVersion = 1;

  /// A scene keeps its roots under a hidden node, the only kind that has `scene` set.
  Scene* scene = nullptr;
  Node* parent = nullptr;
  /// Where it is in its parent's `children`, so that a place in the tree is found without a search.
  int siblingIndex = 0;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vector3 localPosition{0};
  Quaternion localRotation = kNoRotation;
  Vector3 localScale{1};
  mutable Matrix localToWorld{1};
};

}  // namespace engine
