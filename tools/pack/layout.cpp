/*
 * Works out where things stand in a scene: their absolute positions, the height at which something
 * rests on them, and their depth. Placed walks the flattened node tree and adds up offsets, and
 * its queries read the component classes and fields. DepthIn combines these by finding the ground
 * or wall that a thing belongs to and deriving z from it.
 */
#include "pack/layout.h"

#include <algorithm>

namespace pack {
namespace {

// The game's own rules of depth.
constexpr double kCeilingZ = -22;
// Added to z, which moves the thing further back.
constexpr double kFloorMountDepth = 10;
constexpr double kHangingShare = 0.25;

bool HasClass(const Json& node, auto test) {
  return std::ranges::any_of(node["components"], [&](const Json& component) {
    return test(component["class"].get_ref<const std::string&>());
  });
}

// Needs the full name, since Is("IEGround") would also match IEGroundSurface.
bool IsExactly(const Placed& place, std::string_view name) {
  return HasClass(*place.node, [&](const std::string& stated) { return stated == name; });
}

/// The floor of an upper storey when the thing stands on one, and else the main ground.
std::optional<Placed> GroundUnder(const Placed& scene, const Placed& thing) {
  std::optional<Placed> main;
  for (const Placed& place : scene.Tree()) {
    if (IsExactly(place, "IEMainGround")) main = place;
    // A ground's y is the middle of its band, so one at y 3 with height 2 takes things whose
    // bottom is between 2 and 4. The first match wins over the main ground.
    if (IsExactly(place, "IEGround") &&
        std::abs(thing.Bottom() - place.y) <= place.Number("height") / 2 &&
        std::abs(thing.x - place.x) <= place.Number("width") / 2) {
      return place;
    }
  }
  return main;
}

}  // namespace

// Adds positions only; the parent's rotation and scale play no part.
std::vector<Placed> Placed::Children() const {
  std::vector<Placed> children;
  for (const Json& child : (*node)["children"]) {
    const std::vector<double> at = child.value("position", Json{0, 0, 0});
    children.emplace_back(child, x + at[0], y + at[1], z + at[2]);
  }
  return children;
}

// Lists a node before its children, so Named returns the first match in that order.
std::vector<Placed> Placed::Tree() const {
  std::vector<Placed> tree{*this};
  for (const Placed& child : Children()) std::ranges::copy(child.Tree(), std::back_inserter(tree));
  return tree;
}

Placed Placed::Named(const std::string& name) const {
  for (const Placed& place : Tree()) {
    if ((*place.node)["name"] == name) return place;
  }
  throw ContentError("there is no node " + name);
}

bool Placed::Is(std::string_view classPart) const {
  return HasClass(*node,
                  [&](const std::string& name) { return name.find(classPart) != name.npos; });
}

bool Placed::IsEntity() const {
  return node->value("active", true) && HasClass(*node, [](const std::string& name) {
           return name.starts_with("IE") || name.starts_with("IO");
         });
}

// Takes the first component that has the field, whichever class it is, and gives null when none
// does.
Json Placed::Field(const char* name) const {
  for (const Json& component : (*node)["components"]) {
    if (component["fields"].contains(name)) return component["fields"][name];
  }
  return nullptr;
}

double Placed::Number(const char* name, double fallback) const {
  const Json value = Field(name);
  if (value.is_null()) return fallback;
  // Of a vector, it is the height that matters here.
  return value.is_array() ? value.at(1) : value;
}

// A side of 1 gives the upper edge and -1 the lower. At y 2, with offset 0.5 and size 1, these are
// 3 and 2. A node without a box has both edges at y.
double Placed::Edge(int side) const {
  for (const Json& component : (*node)["components"]) {
    if (component["class"] != "BoxCollider") continue;
    const auto height = [&](const char* field) -> double {
      return component["fields"].value(field, Json{0, 0})[1];
    };
    return y + height("offset") + side * height("size") / 2;
  }
  return y;
}

// A stated stackLine comes before the rules by class. An empty result means that nothing can rest
// here.
std::optional<double> Placed::RestingHeight() const {
  if (!Field("stackLine").is_null()) return y + Number("stackLine");
  if (Is("IOChair")) return y + Number("restPoint");
  if (Is("IEShelf") || Is("IEBed")) return y + Number("baseLine");
  if (Is("IEGroundSurface")) return Top() + Number("localY");
  if (Is("IETableTop") || Is("Basket") || Is("IOContainer")) return y;
  return std::nullopt;
}

double DepthIn(const Placed& scene, const Placed& thing) {
  if (thing.Is("IOCeilingMountWrapper")) return kCeilingZ;
  if (thing.Field("isWallMount") == true) {
    // A wall mount in a scene without a wall falls through to the ground rule.
    for (const Placed& wall : scene.Tree()) {
      if (IsExactly(wall, "IEWall")) return wall.z - kHangingShare * wall.Number("depth");
    }
  }
  const std::optional<Placed> ground = GroundUnder(scene, thing);
  if (!ground) return 0;
  const double height = ground->Number("height");
  // Runs from 0 at the back edge to 1 at the front. With the ground at y 0, z -10, height 4 and
  // depth 8, a bottom at 1 gives 0.25 and so z -12. Above the back edge the share is held at 0.
  const double fromBack = (ground->y + height / 2 - thing.Bottom()) / height;
  const double z = ground->z - ground->Number("depth") * std::max(fromBack, 0.0);
  return thing.Field("isFloorMount") == true ? z + kFloorMountDepth : z;
}

}  // namespace pack
