/*
 * Lists the game's scenes and templates, opens scenes as the game would, and compares what a room
 * holds at two moments. Visit and SceneIdOf build their config through the same function, so the
 * id fits the room that was opened. TakeCensus turns each thing that counts into a line of text
 * through Whereabouts, and Changes subtracts two such sets in both directions. The helpers at the
 * top decide which config a scene needs and which objects do not belong to the child.
 */
#include "support/tour.h"

#include <cstdlib>
#include <iostream>

#include "app/game_manager.h"
#include "app/storage.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "entities/id.h"
#include "entities/interactive_system.h"
#include "palettes/build/scene_creator_palette.h"
#include "palettes/characters/character_palette.h"
#include "palettes/expressions/animation_content.h"
#include "palettes/expressions/animation_palette.h"
#include "palettes/papers/custom_bg_paper.h"
#include "palettes/papers/plain_papers.h"
#include "props/farm/plants.h"
#include "props/gadgets/dispensers.h"
#include "props/gifts/santa.h"
#include "services/globe_link.h"

namespace zorpa {
namespace {

using engine::Search;

Ref<engine::Bundle> Game() { return engine::Assets::Mount("game"); }

IslandNames IslandOf(const std::string& scene) {
  // A scene whose name is no island's gives None instead of failing.
  return engine::ParseEnum<IslandNames>(scene).value_or(IslandNames::None);
}

Json ConfigOfRoom(const std::string& scene) {
  const IslandNames island = IslandOf(scene);
  // A ready-made room is known by its island and theme alone, while a custom one also gets an id
  // made of the town type and the scene's name.
  if (IsReadyMadeRoom(scene)) return PremadeRoomConfig(island, ThemeOf(island));
  return RoomConfig(island, ThemeOf(island), TownType::CustomTown,
                    std::string(TownType::CustomTown) + scene);
}

Json ConfigOf(const std::string& scene) {
  if (IsRoom(scene)) return ConfigOfRoom(scene);
  const bool isCreator = scene == "CharacterCreator";
  Json config = Json::Object({{"CharacterCreator", isCreator}});
  QX_JSONHelper::SetSceneIDName(config, scene);
  QX_JSONHelper::SetNextSceneType(
      config, isCreator ? SceneType::CHARACTER_CREATOR : SceneType::SCENE_SELECTION);
  return config;
}

/// A palette or a link, or what comes out of a palette and is gone once it is let go.
bool IsEquipment(Ref<IObject> object) {
  return object.As<CharacterPalette>() || object.As<AnimationPalette>() ||
         object.As<SceneCreatorPalette>() || object.As<AnimationThumbnail>() ||
         object.As<IOCustomBgPaper>() || object.As<PlainPaper>() || object.As<ZorpaGlobeUrl>();
}

/// What a dispenser, a plant or Santa holds out is the child's only once it is taken.
bool IsOnOffer(Ref<IObject> thing) {
  // The search starts above the thing, so a dispenser or plant is not taken for its own offer.
  const Ref<Node> above = thing->GetNode()->Parent();
  return above->GetComponentInParent<IOAnimatedObjectSpawner>() ||
         above->GetComponentInParent<IOSanta>() || above->GetComponentInParent<IOPlant>();
}

/// Where a thing will be found again. A rider is set down on the floor when the room is left, so a
/// character on a trampoline or a slide counts as standing loose, with what it wears or holds.
std::string Whereabouts(Ref<IObject> thing) {
  std::string line = IEntity::ChangeObjectName(thing->Name());
  // Follows whether the link last added to the line is a character, beginning with the thing
  // itself.
  bool isCharacter = ID::IsCharacter(thing->id);
  for (const auto& holder :
       thing->GetNode()->Parent()->GetComponentsInParent<IEntity>(Search::All)) {
    // Only a character's ride ends the line. A hat on Ruby on a slide gives "Hat on Ruby", and
    // Ruby alone gives "Ruby", but a cup put straight on the slide stays "Cup on" it.
    if (isCharacter && (holder->id == ID::TRAMPOLINE || holder->id == ID::SLIDE)) break;
    line += " on " + IEntity::ChangeObjectName(holder->Name());
    isCharacter = ID::IsCharacter(holder->id);
  }
  return line;
}

}  // namespace

std::vector<std::string> GameScenes() { return Game()->SceneNames(); }

bool IsRoom(const std::string& scene) {
  // The quotes are part of the search, so a longer name that merely contains this one does not
  // match.
  return Game()->SceneDefinition(scene).Dump().find("\"IEMainGround\"") != std::string::npos;
}

bool IsReadyMadeRoom(const std::string& scene) {
  // The config names the room's file, and the room is ready-made if that file exists in the
  // internal location.
  const Json config = PremadeRoomConfig(IslandOf(scene), ThemeOf(IslandOf(scene)));
  return std::filesystem::exists(StorageManager::InternalLocation() + config["sceneId"].AsString() +
                                 ".json");
}

void Visit(Player& player, const std::string& scene) {
  player.Boot();
  player.Settle();
  // The history is set after the boot has settled and before the scene opens.
  GameManager::ChangeStack("ThemeSelectionScene", ConfigOf("ThemeSelectionScene"));
  player.Open(scene, ConfigOf(scene));
}

std::string SceneIdOf(const std::string& scene) {
  return QX_JSONHelper::GetSceneIDName(ConfigOf(scene)).value_or("");
}

bool IsIn(const std::string& scene) { return engine::Scenes::Active()->Name() == scene; }

std::vector<std::string> ThingTemplates() {
  std::vector<std::string> paths = Game()->AssetPaths();
  // Returning true drops the path. The prefix is tested first, so assets outside the templates are
  // never loaded.
  std::erase_if(paths, [](const std::string& path) {
    if (!path.starts_with("templates/")) return true;
    const auto object = engine::LoadAsset<IObject>(path);
    return !object || object.As<PaletteObject>() || IsEquipment(object);
  });
  return paths;
}

Census TakeCensus() {
  const auto room = engine::FindComponent<InteractiveSystem>();
  Census census;
  for (const Ref<IObject>& thing : room->GetComponentsInChildren<IObject>(Search::All)) {
    // Palettes hang below the camera, so their previews are told apart from the room's things by
    // that.
    const bool isInPalette = thing->GetNode()->IsChildOf(room->Camera()->GetNode());
    // What went into a merge stays behind, switched off.
    if (!thing->Parent() && !thing->GetNode()->ActiveSelf()) continue;
    if (!thing->PrefabGuid().empty() && !isInPalette && !IsOnOffer(thing))
      census.insert(Whereabouts(thing));
  }
  return census;
}

std::string Changes(const Census& before, const Census& after) {
  std::string lines;
  // Both sets are sorted, as set_difference requires, and repeated lines count: three cups before
  // and one after give two "lost" lines. A thing that moved shows up twice, lost from its old
  // place and gained at the new one.
  const auto list = [&](std::string_view verb, const Census& these, const Census& without) {
    std::vector<std::string> things;
    std::ranges::set_difference(these, without, std::back_inserter(things));
    for (const std::string& thing : things) lines += fmt::format("{} {}\n", verb, thing);
  };
  list("lost", before, after);
  list("gained", after, before);
  return lines;
}

int SoakSetting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  // An unset variable gives the usual number, but one that is set without a leading number makes
  // stoi throw.
  return text ? std::stoi(text) : usual;
}

void Tally(std::string_view what, std::size_t count) {
  // A count of zero prints nothing. The flush gets the line out at once, even if the program dies
  // soon after.
  if (count > 0) std::cout << fmt::format("tally\t{}\t{}\n", what, count) << std::flush;
}

}  // namespace zorpa
