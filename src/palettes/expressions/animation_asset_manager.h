#pragma once

#include <string>
#include <vector>

#include "app/data_asset.h"
#include "common/vocabulary.h"

namespace engine {
class Sprite;
}

namespace zorpa {

/// One expression. A feature whose GUID is empty goes back to the character's own.
struct AnimationInfo {
  static void Describe(engine::Schema<AnimationInfo>& schema);

  Ref<engine::Sprite> thumbnail;
  std::string animationName;
  std::string eyeSpriteGuid;
  std::string eyebrowSpriteGuid;
  std::string mouthSpriteGuid;
  std::string particleEffectsPath;
  std::string interactSfx = "sfx_expression default interaction";
};

/// The expressions, in the order of the strip.
class AnimationAssetManager : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<AnimationAssetManager>& schema);

  std::vector<AnimationInfo> expressionAnimations;
};

}  // namespace zorpa
