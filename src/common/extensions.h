#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"
#include "engine/animation/easing.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace zorpa {

/// Copies of a vector with parts replaced.
namespace Vector3Extension {
inline Vector3 SetX(Vector3 v, float newX) { return {newX, v.y, v.z}; }
inline Vector3 SetY(Vector3 v, float newY) { return {v.x, newY, v.z}; }
inline Vector3 SetZ(Vector3 v, float newZ) { return {v.x, v.y, newZ}; }
inline Vector3 SetXYZ(Vector3, float x, float y, float z) { return {x, y, z}; }
/// Eases each component; `alpha` is clamped to 0..1.
Vector3 Lerp(Vector3 start, Vector3 end, float alpha, engine::EaseFunction curve);
}  // namespace Vector3Extension

namespace Vector2Extension {
inline Vector2 SetX(Vector2 v, float newX) { return {newX, v.y}; }
inline Vector2 SetY(Vector2 v, float newY) { return {v.x, newY}; }
}  // namespace Vector2Extension

namespace ColliderExtension {
/// Copies the offset, and the shape when both are of one type.
void CopyFrom(Ref<engine::Collider> dest, Ref<engine::Collider> source);
/// Fits a box to the sprite's bounds, and leaves any other collider alone.
void ClampToSprite(Ref<engine::Collider> collider, Ref<engine::Sprite> sprite);
}  // namespace ColliderExtension

namespace TransformExtension {

/// The child of that name, made at the parent's origin when missing.
Ref<Node> FetchChild(Ref<Node> parent, std::string_view childName);

/// Finds the `T` on that child, or adds a `Made` and answers true.
template <class T, class Made = T>
bool FetchComponentInChild(Ref<Node> parent, std::string_view childName, Ref<T>& component) {
  const Ref<Node> child = FetchChild(parent, childName);
  component = child->GetComponent<T>();
  if (component) return false;
  component = child->AddComponent<Made>();
  return true;
}

/// Appends the first `T` of each node below `root`, active or not, depth first.
template <class T>
void CollectComponentsBelow(Ref<Node> root, const std::vector<Ref<Node>>& excludeParents,
                            std::vector<Ref<T>>& list) {
  for (const Ref<Node>& child : root->Children()) {
    if (std::find(excludeParents.begin(), excludeParents.end(), child) != excludeParents.end()) {
      continue;
    }
    if (const Ref<T> found = child->GetComponent<T>()) list.push_back(found);
    CollectComponentsBelow(child, excludeParents, list);
  }
}

}  // namespace TransformExtension

namespace Utilities {

/// The active and enabled `T` of each direct child, in child order.
template <class T>
std::vector<Ref<T>> GetImmediateIEntities(Ref<Node> parent) {
  std::vector<Ref<T>> entities;
  for (const Ref<Node>& child : parent->Children()) {
    const Ref<T> found = child->GetComponent<T>();
    if (found && found->IsActiveAndEnabled()) entities.push_back(found);
  }
  return entities;
}

}  // namespace Utilities

namespace InvokeExtensions {
/// Runs `action` in the first frame in which `condition` holds, which may be this one.
engine::RoutineHandle WaitUntilAndInvoke(Ref<engine::Component> host,
                                         std::function<bool()> condition,
                                         std::function<void()> action);
}  // namespace InvokeExtensions

namespace DateTimeExtension {
/// Seconds from 1970-01-01 00:00:00 on the same clock: no time zone is applied.
std::int64_t ToUnixTime(engine::Time::DateTime dateTime);
}  // namespace DateTimeExtension

}  // namespace zorpa
