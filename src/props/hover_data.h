#pragma once

#include "app/data_asset.h"

namespace zorpa {

/// Which kinds each hand tool reacts to.
class HoverDataScriptable : public DataAssetWithPreBuild {};

/// What every room takes from the game manager.
class GameSceneDataScriptable : public DataAssetWithPreBuild {
 public:
  Ref<HoverDataScriptable> hoverDataScriptable;
};

}  // namespace zorpa
