#pragma once

#include <span>
#include <vector>

#include "common/vocabulary.h"
#include "engine/core/enum_names.h"

namespace engine {
class Reader;
}

namespace zorpa {

/// What an entity is. Saved data holds these numbers, so they never change.
namespace ID {

enum Kind : int {
  // Areas and props.
  GROUND = 1,
  WALL = 2,
  GROUNDSURFACE = 3,
  SIMPLE = 4,
  BED = 5,
  CHAIR = 6,
  DUSTBIN = 7,
  DUSTBIN_TOP = 8,
  OBSTRUCTWALL = 9,
  PORTAL = 10,
  BOUNCEAREA = 11,
  OBSTRUCTAREA = 12,
  GLASS = 13,
  COUNTER_SURFACE = 14,
  BOUNDARIES = 15,
  BASKET = 16,
  EATABLE = 17,
  LIQUIDFILLER = 18,
  OVEN = 19,
  SIMPLE_PLATE = 20,
  SLIDE = 21,
  TRAMPOLINE = 22,
  EMPTY = 23,
  BUTTERFLY = 24,
  STOVE = 25,
  BOTTLE = 26,
  WATER_PIPE = 27,
  GROWABLEFIELD = 28,
  GROWABLE = 29,
  DRAWINGBOARD = 30,
  CHALK = 31,
  TOWEL = 32,
  STACK = 33,
  LADLE_STAND = 34,
  STICKYOBJECT = 35,
  STICKYBOARD = 36,
  DRONE = 37,
  TRASH = 38,
  CHARACTER_SCAN_MACHINE = 39,
  CHILDREN_SERIALIZER = 40,
  TOYCAR = 41,
  BODYWEAR_HANGER = 42,
  TOWELHANGER = 43,
  CAMERA = 44,
  CLOCK = 45,
  PLASTER = 46,
  BANDAID = 47,
  FLOATINGTUBE = 48,
  HARVESTFIELD = 49,
  SEED = 50,
  SEEDPACKET = 51,
  SHOVEL = 52,
  WATERGUN = 53,
  UTENSILS = 54,
  HEADWEAR_HANGER = 55,
  TARGET_PRACTICE = 56,
  WATERTAP = 57,
  SCULPTURE = 58,
  GIFTBOX = 59,
  GIFTPACKINGAREA = 60,
  SANTA = 61,
  SPOON = 100,

  // Characters and what they wear.
  CHARACTER = 500,
  CHARACTER_HAND = 501,
  CHARACTER_MOUTH = 502,
  CHARACTER_HAIR = 503,
  BABY_CHARACTER = 504,
  NEW_BORN_BABY_WEAR = 505,
  NEW_BORN_BABY_CHARACTER = 506,
  NEW_BORN_BABY_MOUTH = 1507,
  EYE_WEAR = 508,
  HEAD_WEAR = 509,
  MASKWEAR = 510,
  NECKWEAR = 511,
  BODY_WEAR = 512,
  FOOT_WEAR = 513,
  BABY_PACIFIER = 514,
  SIMPLE_PET_MOUTH = 515,

  // Palettes.
  CHARACTER_PALETTE = 1001,
  PALETTE = 1002,

  // Build mode.
  CREATOR_PALETTE = 6100,
  SKINNEDWALL = 6101,
  SKINNEDFLOOR = 6102,
  WALLPAPER = 6103,
  FLOORPAPER = 6104,
  COLORPAPER = 6105,
  GLITTERPAPER = 6106,

  // Hand tools. `HAIRSPRAY` shares its number with `PALETTE`.
  SCISSOR = 7001,
  HAIRSPRAY = 1002,
  DUG = 7003,
  HAIRDRYER = 7004,
  HAIR_BRUSH = 7005,
  KNIFE = 7006,
  TOOTH_BRUSH = 7007,
  GRASS = 7008,
  SOAPBAR = 7009,
  MAKEUP_BRUSH = 7010,
  LIPSTICK = 7011,
  PERFUME = 7012,
  LIQUID_BOTTLE = 7013,
  GRASSCUTTER = 7017,
  MIC = 7018,
  FIREEXTINGUISHER = 7019,
  GUN = 7020,
  WEAPON = 7021,
  BROOM = 7022,
  MIRROR = 7023,
  OILSPRAY = 7024,

  // Expressions.
  ANIMATION_PALETTE = 8001,
  HOVER_ANIM = 8002,
};

/// Reads an `int` field that content gives as a kind's name:
/// `.Field("selfID", &IOHoverDrag::selfID, ID::ReadKind)`.
void ReadKind(int& kind, const Json& json, const engine::Reader& reader);

/// True for the worn items that belong to a character's outfit.
constexpr bool IsCharacterAsset(int id) {
  return id == EYE_WEAR || id == HEAD_WEAR || id == BODY_WEAR;
}
/// True for a character or a baby, whom the character store saves in place of any holder.
constexpr bool IsCharacter(int id) { return id == CHARACTER || id == BABY_CHARACTER; }

/// Hand tools and what they react to. Each value is also a kind.
enum class HoverID {
  Default = -1,
  Scissor = 7001,
  CharacterHair = 503,
  CharacterMouth = 502,
  CharacterBody = 500,
  Grass = 7008,
  HairSpray = 1002,
  Shovel = 52,
  Dug = 7003,
  HairDryer = 7004,
  HairBrush = 7005,
  Knife = 7006,
  Eatable = 17,
  ToothBrush = 7007,
  Soap = 7009,
  MakeUpBrush = 7010,
  LipStick = 7011,
  Perfume = 7012,
  LiquidBottle = 7013,
  GrassCutter = 7017,
  Mic = 7018,
  FireExtinguisher = 7019,
  Gun = 7020,
  Weapon = 7021,
  TargetPractice = 56,
  Broom = 7022,
  Mirror = 7023,
  OilSpray = 7024,
  Plate = 20,
  WaterTap = 57,
  Sculpture = 58,
  Spoon = 100,
};
std::span<const engine::EnumMember<HoverID>> ListMembers(HoverID);

/// What a thing counts as in the merge rules.
enum class MergeID {
  // clang-format off
  DEFAULT, BANANA, BREAD, BURGER, CAPSICUM, CHEESE, CORN, CHOCOCHIPS, EGG, FISH, MEAT, MILK, ICE,
  POTATO, RICE_GRAIN, STRAWBERRY, SOAP, TOMATO, GRAPES, SAUCE, ORANGE, APPLE, ONION, SHELL,
  SPECIALSHELL, BUN, PATTY, FRUIT, PLATE, GLASS, BALLOON, DINO1, DINO2, PLANT1, PLANT2, PLANT3,
  PET1, PET2, PET3, PET4, CARROT1, CARROT2, CARROT3, RADISH1, RADISH2, RADISH3, CastlePillow1,
  CastlePillow2, DAIMOND1, DAIMOND2, DINOEGG1, DINOEGG2, DINOEGG3, DINOEGG4, DINOEGG5, DINOEGG6,
  Wool1, Wool2, Wool3, Wool4, Wool5, Wool6, Needle, VEGETABLES, STEAK, CHICKEN, DOUGH, PINEAPPLE,
  SAUSAGE, PUMPKIN, NOODLES, PASTA, PANCAKE, PIE, WAFFLE, CHOCOLATE, TACO, NACHOS,
  // clang-format on
};
std::span<const engine::EnumMember<MergeID>> ListMembers(MergeID);

}  // namespace ID

using ID::HoverID;
using ID::MergeID;

/// The kinds that an object may be dropped on or hover over. An empty filter accepts nothing.
class IFilter {
 public:
  void AddInteractors(const std::vector<int>& ids);
  void RemoveInteractors(const std::vector<int>& ids);
  void Reset() { interactors.clear(); }
  bool IsMatch(int id) const;
  bool IsEmpty() const { return interactors.empty(); }

 private:
  std::vector<int> interactors;
};

/// One key and its text, for content that spells out a scene config.
struct JsonParameter {
  static void Describe(engine::Schema<JsonParameter>& schema);

  /// Sets each parameter in `node`, or in a new object when that is null.
  static Json GenerateJSON(const std::vector<JsonParameter>& parameters, Json node = {});

  std::string Key;
  std::string Value;
};

}  // namespace zorpa
