#pragma once

#include <map>

#include "pack/library.h"

namespace pack {

/// A sprite that the packer paints from a scene or a template.
struct Snapshot {
  /// In the cache.
  fs::path png;
  /// All but "file".
  Json spriteFields;
};

/// Where each packed page of art lies in the cache, by its "file".
using Pages = std::map<std::string, fs::path>;

/// Paints what the fields of a "Snapshot" asset describe, unless `cache` holds that already.
/// `room` is the shipped room file that furnishes it, or null.
Snapshot TakeSnapshot(const Library& library, const Json& fields, const Json& room,
                      const Pages& pages, const fs::path& cache);

}  // namespace pack
