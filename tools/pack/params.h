#pragma once

#include "pack/files.h"

namespace pack {

/// The values of `$name` in one node. What it lacks, its ancestors supply.
class Params {
 public:
  explicit Params(const Params* outer = nullptr) : outer(outer) {}

  /// Adds the members of `defaults` that have no value here yet.
  void Default(const Json& defaults);
  /// `value` with `"$name"` and `"${name}"` replaced at any depth, in keys too.
  Json Apply(const Json& value) const;
  /// Replaces within text only, `$name` as well as `${name}`.
  std::string Interpolate(const std::string& text) const;

 private:
  Json Lookup(const std::string& name) const;
  Json ApplyToText(const std::string& text) const;

  const Params* outer;
  Json values = Json::object();
  /// A value that mentions its own name means the outer one.
  mutable std::set<std::string> resolving;
};

}  // namespace pack
