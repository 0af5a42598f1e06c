/*
 * Registers the classes of each game module, then starts the game by creating the scene builder
 * and opening the first scene of the build order.
 */
#include "app/game.h"

#include "app/register_app.h"
#include "app/scene_builder.h"
#include "characters/register_characters.h"
#include "common/register_common.h"
#include "entities/register_entities.h"
#include "navigation/register_navigation.h"
#include "navigation/tutorial/register_tutorial.h"
#include "palettes/register_palettes.h"
#include "props/register_props.h"
#include "services/register_services.h"

namespace zorpa {

void RegisterGameClasses() {
  RegisterCommonClasses();
  RegisterEntityClasses();
  RegisterAppClasses();
  RegisterServiceClasses();
  RegisterNavigationClasses();
  RegisterTutorialClasses();
  RegisterPropClasses();
  RegisterPaletteClasses();
  RegisterCharacterClasses();
}

void StartGame() {
  // Called for its effect: the first call creates the persistent builder, whose OnCreated
  // initialises the asset loader.
  SceneBuilder::Instance();
  const std::string first = engine::Scenes::NameAt(0);
  // When the name comes back empty, no scene is opened.
  if (!first.empty()) engine::Scenes::LoadNow(first, engine::LoadMode::Single);
}

}  // namespace zorpa
