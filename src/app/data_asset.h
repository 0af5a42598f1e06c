#pragma once

#include "common/vocabulary.h"
#include "engine/scene/assets.h"

namespace zorpa {

/// The base of the game's catalogues and tables. The packer does all their preparing.
class DataAssetWithPreBuild : public engine::Asset {};

}  // namespace zorpa
