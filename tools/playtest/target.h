#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

/// Where a scripted finger goes.
class Target {
 public:
  /// Pixels from the top left, as in a screenshot.
  Target(float x, float y) : place(Vector2{x, y}) {}
  /// An active node, by its name or the end of its path: the centre of where it can be touched.
  Target(std::string name) : place(std::move(name)) {}
  Target(const char* name) : place(std::string(name)) {}
  Target(Ref<Node> node) : place(node) {}
  template <std::derived_from<engine::Component> T>
  Target(Ref<T> component) : place(component->GetNode()) {}
  /// A point of the world, where the main camera shows it now.
  static Target World(Vector2 point);

  /// In the engine's screen pixels, y up. Throws when there is no such node, or it is out of view.
  Vector2 ScreenPoint() const;

 private:
  std::variant<Vector2, std::string, Ref<Node>> place;
};

/// Every node of every scene, depth first.
std::vector<Ref<Node>> AllNodes(engine::Search search);
/// Those whose path ends in `name`, with or without any "(Clone)". Active ones come first.
std::vector<Ref<Node>> NodesNamed(std::string_view name);

/// Where a node can be touched, in screen pixels (y up); nothing when it takes no touches itself.
std::optional<Rect> TouchArea(const Node& node);
/// That, or else what its colliders or pictures cover, or else the point where it stands.
Rect ScreenArea(const Node& node);

/// What the `tree` command prints.
Json DescribeNodes();

}  // namespace zorpa
