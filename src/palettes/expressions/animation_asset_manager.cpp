/*
 * Gives the scene schema the names of an expression's fields and of the list that holds the
 * expressions.
 */
#include "palettes/expressions/animation_asset_manager.h"

#include "app/sound_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace zorpa {

// Of the strings, only the sound is given ReadSoundKey as its reader; the GUIDs are bound as plain
// text, so an empty one arrives as empty and keeps its meaning.
void AnimationInfo::Describe(engine::Schema<AnimationInfo>& schema) {
  schema.Field("thumbnail", &AnimationInfo::thumbnail)
      .Field("animationName", &AnimationInfo::animationName)
      .Field("eyeSpriteGuid", &AnimationInfo::eyeSpriteGuid)
      .Field("eyebrowSpriteGuid", &AnimationInfo::eyebrowSpriteGuid)
      .Field("mouthSpriteGuid", &AnimationInfo::mouthSpriteGuid)
      .Field("particleEffectsPath", &AnimationInfo::particleEffectsPath)
      .Field("interactSfx", &AnimationInfo::interactSfx, ReadSoundKey);
}

void AnimationAssetManager::Describe(engine::Schema<AnimationAssetManager>& schema) {
  schema.Field("expressionAnimations", &AnimationAssetManager::expressionAnimations);
}

}  // namespace zorpa
