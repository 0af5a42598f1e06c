#pragma once

#include "pack/files.h"

namespace pack {

/// An SVG sheet turned into atlas pages.
struct Sheet {
  /// Holds the pages.
  fs::path folder;
  /// The fields of each sprite, by id. "file" is its page's name within `folder`.
  Json sprites;
};

/// Rasterises `svg`, unless `cache` holds the result for the same bytes. Several threads and
/// processes may share one cache.
Sheet LoadSheet(const fs::path& svg, const fs::path& cache);

}  // namespace pack
