#pragma once

#include "pack/library.h"

namespace pack {

/// The node tree of a template or scene, with its bases, params, repeats and links worked out.
Json FlattenNode(const Library& library, const Asset& asset);

/// The fields of a data asset, worked out likewise, and its "class" among them.
Json FlattenData(const Library& library, const Asset& asset);

}  // namespace pack
