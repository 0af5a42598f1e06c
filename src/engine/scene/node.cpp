/*
 * Keeps the node tree and its transforms. A parent owns its children, and each child knows its
 * parent and its index there; `Adopt` and `Detach` keep these in step. The local position,
 * rotation and scale are the source of truth, while the world matrix is a cache: `MarkMoved` marks
 * it stale down the branch, and `LocalToWorld` rebuilds it from the top when it is read. World
 * setters convert into the parent's space and end in the local setters. Changes of activity,
 * parent or components are handed to `Lifecycle`, which runs the hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/classes.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A scale below this has flattened its axis, and dividing by it would bring back only noise.
constexpr float kFlatScale = 1e-9f;

bool IsFlat(float scale) { return std::abs(scale) < kFlatScale; }

void RequireFinite(Vector4 value, const char* what) {
  // One infinite or NaN part spoils the sum, and opposite infinities add up to NaN, so a single
  // test covers all four.
  if (!std::isfinite(value.x + value.y + value.z + value.w)) {
    throw std::invalid_argument(std::string(what) + " is not finite");
  }
}

/// A mirrored parent turns its children the other way.
Quaternion Mirrored(Quaternion rotation, Vector3 scale) {
  // Only the signs of the scale matter. For (-1, 1, 1), x keeps its sign since y and z agree,
  // while y and z are negated; with two negative axes, only the part about the third keeps its
  // sign.
  const auto sign = [&](int a, int b) { return (scale[a] < 0) != (scale[b] < 0) ? -1.f : 1.f; };
  return {rotation.w, rotation.x * sign(1, 2), rotation.y * sign(0, 2), rotation.z * sign(0, 1)};
}

// Measures each column of the basis along the matching rotated axis. Unlike a length this keeps
// the sign: without rotation, a first column of (-2, 0, 0) gives -2. Whatever skew pushes off the
// axis is left out.
Vector3 ScaleAlong(Quaternion rotation, const glm::mat3& basis) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {glm::dot(axes[0], basis[0]), glm::dot(axes[1], basis[1]), glm::dot(axes[2], basis[2])};
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

std::string Node::Path() const {
  const Ref<Node> above = Parent();
  return above ? above->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  Lifecycle::Refresh(*this);
}

bool Node::IsTemplate() const { return !GetScene(); }
bool Node::IsBeingDestroyed() const {
  return doomed || ending || (parent && parent->IsBeingDestroyed());
}
Ref<Scene> Node::GetScene() const { return parent ? parent->GetScene() : Ref<Scene>(scene); }

// A root does have a parent, its scene's hidden holder, and this is where that is concealed. Code
// in this class that uses `parent` directly does see the holder.
Ref<Node> Node::Parent() const { return parent && !parent->scene ? parent : nullptr; }

Ref<Node> Node::Root() {
  const Ref<Node> above = Parent();
  return above ? above->Root() : Ref<Node>(this);
}

void Node::SetParent(Ref<Node> newParent, bool keepWorldTransform) {
  if (IsTemplate() || (newParent && newParent->IsTemplate())) {
    throw std::logic_error("a template's tree can't be rearranged: " + Path());
  }
  // `IsChildOf` is true of the node itself, so this also refuses making a node its own parent.
  if (newParent && newParent->IsChildOf(this)) {
    LogWarning("{} can't go under {}, which is below it", Path(), newParent->Path());
    return;
  }
  MoveUnder(newParent ? *newParent : GetScene()->holder, keepWorldTransform);
}

void Node::MoveUnder(Node& newParent, bool keepWorldTransform) {
  if (parent == &newParent) return;
  // The world values depend on the old parent, so they must be read before the node is detached.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  newParent.Adopt(Detach());

  if (keepWorldTransform) {
    SetPosition(position);
    SetRotation(rotation);
    // What the world scale would be with a local scale of 1, measured along the wanted axes. It
    // needs the new `localRotation`, so it follows `SetRotation`. Under a parent scaled by 2, a
    // node of world scale 1 gets 1 / 2 = 0.5.
    const Vector3 inherited =
        ScaleAlong(rotation, glm::mat3(newParent.LocalToWorld()) * glm::mat3_cast(localRotation));
    Vector3 kept = localScale;
    for (int axis = 0; axis < 3; ++axis) {
      // Passing through a parent that is shrunk to nothing must not cost a thing its size.
      if (!IsFlat(inherited[axis]) && !IsFlat(scale[axis])) {
        kept[axis] = scale[axis] / inherited[axis];
      }
    }
    // Nor may rounding change it a little at every move.
    if (!Approximately(kept, localScale)) SetLocalScale(kept);
  }

  // The new parent may differ in activity, so enabled or disabled hooks can run here, ahead of the
  // parent hooks.
  Lifecycle::Refresh(*this);
  Lifecycle::NotifyParentChanged(*this);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->siblingIndex = ChildCount();
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the only owner of the branch, so dropping it deletes the branch.
// `siblingIndex` keeps its old value, from which the later siblings are renumbered; the matrix
// isn't marked stale until `Adopt` does so.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  std::unique_ptr<Node> self = std::move(siblings[siblingIndex]);
  siblings.erase(siblings.begin() + siblingIndex);
  parent->NumberChildrenFrom(siblingIndex);
  parent = nullptr;
  return self;
}

void Node::NumberChildrenFrom(int index) {
  for (; index < ChildCount(); ++index) children[index]->siblingIndex = index;
}

bool Node::IsChildOf(Ref<const Node> ancestor) const {
  for (const Node* node = this; node; node = node->parent) {
    if (node == ancestor.Get()) return true;
  }
  return false;
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(child.get());
  return list;
}

Ref<Node> Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
  if (step == ".") return Find(rest);
  // From a root this reaches the holder, so "../Lid" finds another root of the same scene.
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name != step) continue;
    // Names needn't be unique: if the first "Head" has no "Mouth", the search goes on to the next
    // "Head".
    if (const Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindBelow(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
    // A child's whole branch comes before its next sibling, so a deep match under the first child
    // wins over the second child itself.
    if (const Ref<Node> found = child->FindBelow(childName)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const { return parent ? siblingIndex : 0; }

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& above = *parent;
  index = Clamp(index, 0, above.ChildCount() - 1);
  if (index == SiblingIndex()) return;
  // Moving A to 2 in A B C D: detaching leaves B C D numbered 0 to 2, inserting gives B C A D, and
  // numbering from 2 corrects A and D. The parent stays the same, so neither the matrix nor any
  // hook is involved.
  std::unique_ptr<Node> self = Detach();
  above.children.insert(above.children.begin() + index, std::move(self));
  parent = &above;
  above.NumberChildrenFrom(index);
}

void Node::SetLocalPosition(Vector3 position) {
  // NaN equals nothing, itself included, so it can't slip out here and reaches the check below.
  if (position == localPosition) return;
  RequireFinite({position, 0}, "the position");
  localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
  if (rotation == localRotation) return;
  RequireFinite({rotation.x, rotation.y, rotation.z, rotation.w}, "the rotation");
  // The conjugates used by `SetRotation` and `InverseTransformPoint` are inverses only for a unit
  // quaternion.
  localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
  if (scale == localScale) return;
  RequireFinite({scale, 0}, "the scale");
  localScale = scale;
  MarkMoved();
}

// Relies on everything below a stale node being stale too. `LocalToWorld` upholds this by
// rebuilding parents before children, and `Adopt` by marking what it takes in.
void Node::MarkMoved() {
  // Nobody has looked at a stale branch since it was last marked.
  if (matrixIsStale) return;
  matrixIsStale = true;
  for (const auto& child : children) child->MarkMoved();
}

const Matrix& Node::LocalToWorld() const {
  if (matrixIsStale) {
    Matrix local = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation; `InverseTransformPoint` undoes
    // the steps in the opposite order.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = {localPosition, 1};
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    matrixIsStale = false;
    // Counts rebuilds, not changes: several moves between two reads raise it by one.
    ++transformVersion;
  }
  return localToWorld;
}

Vector3 Node::Position() const { return Vector3{LocalToWorld()[3]}; }

// Composed from the local rotations, because the matrix also holds scale, mirroring and skew. Only
// the signs of the scales are used, so a parent shrunk to nothing doesn't spoil the result.
Quaternion Node::Rotation() const {
  Quaternion rotation = localRotation;
  for (const Node* above = parent; above; above = above->parent) {
    rotation = above->localRotation * Mirrored(rotation, above->localScale);
  }
  return rotation;
}

Vector3 Node::WorldScale() const { return ScaleAlong(Rotation(), glm::mat3(LocalToWorld())); }

void Node::SetPosition(Vector3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
  // Undoes `Rotation` from the top down. The recursion first climbs to the topmost node, then on
  // the way back takes off each node's rotation and mirrors by its scale. Mirroring twice with the
  // same signs cancels out, so `Mirrored` serves as its own inverse.
  const auto intoSpaceOf = [&](const auto& self, const Node* node) -> Quaternion {
    if (!node) return rotation;
    return Mirrored(glm::conjugate(node->localRotation) * self(self, node->parent),
                    node->localScale);
  };
  SetLocalRotation(intoSpaceOf(intoSpaceOf, parent));
}

Vector3 Node::TransformPoint(Vector3 localPoint) const {
  return Vector3{LocalToWorld() * Vector4{localPoint, 1}};
}

Vector3 Node::InverseTransformPoint(Vector3 worldPoint) const {
  // The ancestors are undone first, then this node's position, rotation and scale. With position
  // (1, 0, 0), scale 2 and no rotation or parent, (5, 0, 0) becomes 4 and then 2 along x. Going
  // node by node lets a flat axis yield 0, where the whole matrix would have no inverse.
  Vector3 point = (parent ? parent->InverseTransformPoint(worldPoint) : worldPoint) - localPosition;
  if (localRotation != kNoRotation) point = glm::conjugate(localRotation) * point;
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = IsFlat(localScale[axis]) ? 0 : point[axis] / localScale[axis];
  }
  return point;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  // Requirements are attached and refreshed first, each bringing its own through the recursion.
  // The question is asked again after each one, until nothing is missing.
  while (auto needed = Classes::MissingRequirement(*component, *this)) {
    AddComponent(std::move(needed));
  }
  Component& added = Attach(std::move(component));
  Lifecycle::Refresh(added);
  return &added;
}

// Runs no hooks; `AddComponent` follows it with a refresh.
Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node = this;
  return *components.emplace_back(std::move(component));
}

// When collecting into `all`, this returns null throughout, so the early returns below never cut
// the walk short.
Component* Node::Seek(Reach reach, Search search, Test test, std::vector<Component*>* all) const {
  for (const auto& component : components) {
    if (!test(*component)) continue;
    if (!all) return component.get();
    all->push_back(component.get());
  }
  const auto isSearched = [&](const Node& node) {
    return search == Search::All || node.activeSelf;
  };
  if (reach == Reach::Down) {
    for (const auto& child : children) {
      // An inactive child is skipped with all that is below it, whereas the upward walk passes
      // over an inactive node and continues above it.
      if (!isSearched(*child)) continue;
      if (Component* found = child->Seek(reach, search, test, all)) return found;
    }
  } else if (reach == Reach::Up) {
    for (const Node* above = parent; above; above = above->parent) {
      if (!isSearched(*above)) continue;
      // `Self` keeps each ancestor from climbing as well, which would collect those further up
      // several times.
      if (Component* found = above->Seek(Reach::Self, search, test, all)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
