#pragma once

#include <optional>
#include <vector>

#include "pack/files.h"

namespace pack {

/// A node of a flattened tree and where it stands, for placing things in shipped rooms. Turns and
/// scales are not followed.
struct Placed {
  Placed(const Json& node, double x, double y, double z) : node(&node), x(x), y(y), z(z) {}

  std::vector<Placed> Children() const;
  /// This node and all below it, depth first.
  std::vector<Placed> Tree() const;
  /// Throws when there is none in the tree.
  Placed Named(const std::string& name) const;

  /// A class on the node has this in its name.
  bool Is(std::string_view classPart) const;
  bool IsEntity() const;
  /// The field of that name on any of its components; null when none states it.
  Json Field(const char* name) const;
  double Number(const char* name, double fallback = 0) const;
  /// The height of its box's edges; its own without a box.
  double Bottom() const { return Edge(-1); }
  double Top() const { return Edge(1); }

  /// The height at which things rest on it; nothing for a node that is no known holder.
  std::optional<double> RestingHeight() const;

  const Json* node;
  double x;
  double y;
  double z;

 private:
  double Edge(int side) const;
};

/// The z at which `scene` would put `thing` if it were dropped where it stands.
double DepthIn(const Placed& scene, const Placed& thing);

}  // namespace pack
