/*
 * Registers the character, wearable, asset manager, mannequin and creator classes with the engine
 * in a single call.
 */
#include "characters/register_characters.h"

#include "characters/baby_character.h"
#include "characters/body_part.h"
#include "characters/body_wear.h"
#include "characters/character_behaviour.h"
#include "characters/character_parts.h"
#include "characters/character_state.h"
#include "characters/creator/character_asset_manager.h"
#include "characters/creator/character_creator.h"
#include "characters/creator/character_mannequin.h"
#include "characters/creator/character_reset_screen.h"
#include "characters/creator/creator_interactive_system.h"
#include "characters/creator/new_born_mannequin.h"
#include "characters/wearables.h"
#include "engine/scene/schema.h"

namespace zorpa {

void RegisterCharacterClasses() {
  // Having a Describe does not put a class in these lists: OutfitRenderers and the WearableAsset
  // items have one and are not named here.
  engine::Register<CharacterBase, CharacterBehaviour, PregnantCharacter, BabyCharacter, BodyPart,
                   LimbBodyPart, CharacterHand, CharacterMouth, CharacterHair, CharacterState,
                   CharacterStateSleep, NewBornState>();
  // Mannequin stands with the garments because it is the figure that shows a BodyWear unfolded; it
  // is no relative of the creator's IMannequin.
  engine::Register<HeadWear, EyeWear, EyeWearAdvance, BandAid, NeckWear, MaskWear, IOPacifier,
                   FootWear, NewBornBabyWear, BodyWear, Mannequin>();
  engine::Register<CharacterAssetDataBase, CharacterAssetData, NewBornAssetData, CCAssetManagerBase,
                   CharacterAssetManager>();
  // SpriteMannequin is abstract, since ApplyRandomItems is pure, so Register has to accept classes
  // that can't be instantiated.
  engine::Register<IMannequin, SpriteMannequin, CharacterMannequin, AnimalMannequin,
                   NewBornMannequin, AnimalNewBornMannequin>();
  engine::Register<CharacterCreatorInteractiveSystem, CharacterCreator, CharacterResetScreen,
                   RecyclableCCCategoryDataSource, CreatorCell, CCCategoryCell, CCItemCell,
                   CharacterTypeItemCell, CharacterSlotCell>();
}

}  // namespace zorpa
