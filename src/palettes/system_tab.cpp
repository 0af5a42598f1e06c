/*
 * Keeps a list of characters and their placement records for each room id, and stores the named
 * lists in one JSON file. Init comes first, since it drops any list made before it. A character
 * changes rooms by changing lists, and the portal's list holds those on their way. When a room
 * opens, its list must be tied to the room by the lookup that takes an InteractiveSystem;
 * TakeInTravellers then has to run before ApplyPlacement, or the newcomers would be listed but not
 * brought in.
 */
#include "palettes/system_tab.h"

#include "app/scene_builder.h"
#include "app/storage.h"
#include "engine/core/guard.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "palettes/characters/character_palette.h"

namespace zorpa {
namespace {

// The tab is held by pointer so that its address, which callers keep, stays the same when the
// vector grows.
struct Entry {
  std::string sceneId;
  std::unique_ptr<ISystemTab> tab;
};

engine::AppStatic<std::vector<Entry>> systemTabs;
/// The list of a room without an id, which is never saved and so has no place among the others.
/// Only the room being opened asks for one, so the last is the only one kept.
engine::AppStatic<std::unique_ptr<ISystemTab>> unnamedTab;

Ref<ISystemTab> AddTab(std::string_view sceneId, const Json& data) {
  systemTabs->push_back({std::string(sceneId), std::make_unique<ISystemTab>(data)});
  return systemTabs->back().tab.get();
}

}  // namespace

ISystemTab::ISystemTab(const Json& data)
    : characters(Records::OrNew(data["characters"])), portalObj(Records::OrNew(data["Objects"])) {}

void ISystemTab::Init() {
  systemTabs->clear();
  unnamedTab->reset();
  const Json file = StorageManager::ReadJson(SYSTEM_TABS_FILE);
  for (const auto& [sceneId, data] : file.Members()) AddTab(sceneId, data);
}

void ISystemTab::SaveAll() {
  Json file = Json::Object();
  for (const auto& [sceneId, tab] : *systemTabs) {
    if (sceneId.empty()) continue;
    Json data = Json::Object({{"characters", tab->characters}});
    if (sceneId == kPortal) data.Set("Objects", tab->portalObj);
    file.Set(sceneId, std::move(data));
  }
  StorageManager::TryWrite(SYSTEM_TABS_FILE, file.Dump());
}

Ref<ISystemTab> ISystemTab::GetSystemTab(std::string_view sceneId) {
  if (sceneId.empty()) {
    *unnamedTab = std::make_unique<ISystemTab>();
    return unnamedTab->get();
  }
  for (const Entry& entry : *systemTabs) {
    if (entry.sceneId == sceneId) return entry.tab.get();
  }
  return AddTab(sceneId, {});
}

Ref<ISystemTab> ISystemTab::GetSystemTab(Ref<InteractiveSystem> iSystem) {
  const Ref<ISystemTab> tab = GetSystemTab(iSystem->sceneId);
  // TakeInTravellers does nothing without this link, and ApplyPlacement needs it to parent the
  // characters.
  tab->ISystem = iSystem;
  return tab;
}

void ISystemTab::AddObjectTo(Ref<PaletteObject> paletteObject, Ref<ISystemTab> newTab) {
  if (!newTab) return;
  const std::string& guid = paletteObject->PreferredGuid();
  // This replaces any record already there with an empty one, so the old place is lost until
  // SaveObjectData writes a new one.
  newTab->characters.Set(guid, Json::Object());
  for (const auto& [sceneId, tab] : *systemTabs) {
    // The search ends at the first list that held the character, which is enough because it is in
    // one list at most.
    if (newTab == tab.get() || !tab->characters.Remove(guid)) continue;
    engine::Log("Removed character {} from {}", paletteObject->Name(), sceneId);
    return;
  }
}

void ISystemTab::RemoveObjectFrom(Ref<PaletteObject> paletteObject, Ref<ISystemTab> newTab) {
  if (newTab) newTab->characters.Remove(paletteObject->PreferredGuid());
}

void ISystemTab::TakeInTravellers() {
  constexpr float kApart = 1.6f;
  // Only looks, where GetSystemTab would add an empty portal list if there were none.
  const auto listed = [](std::string_view sceneId) -> ISystemTab* {
    const auto entry = std::ranges::find(*systemTabs, sceneId, &Entry::sceneId);
    return entry == systemTabs->end() ? nullptr : entry->tab.get();
  };
  ISystemTab* const portal = listed(kPortal);
  const bool saved = std::ranges::any_of(
      *systemTabs, [&](const Entry& e) { return e.tab.get() == this && !e.sceneId.empty(); });
  // Travellers stay in the portal unless they can be listed in a room that is saved and has a
  // ground to stand on.
  if (!portal || portal == this || !saved || !ISystem || !ISystem->mainGround) return;
  const std::span<const Json::Member> travellers = portal->characters.Members();
  if (travellers.empty()) return;
  const float y = ISystem->mainGround->Bounds().Center().y;
  // Three travellers with the camera at 10 start at 10 - 1.6 * 2 / 2 = 8.4 and stand at 8.4, 10
  // and 11.6.
  float x = ISystem->CameraPosition().x - kApart * static_cast<float>(travellers.size() - 1) / 2;
  for (const Json::Member& traveller : travellers) {
    characters.Set(traveller.key,
                   Json::Object({{"pos", Vector3{x, y, ISystem->mainGround->GetZOrder(y)}}}));
    engine::Log("Character {} came through the portal", traveller.key);
    x += kApart;
  }
  // Emptied only after the loop, which reads its members through a span into this same object.
  portal->characters = Json::Object();
}

std::vector<Ref<PaletteObject>> ISystemTab::ApplyPlacement() {
  CharacterDatabase& database = *SceneBuilder::Instance()->characterPalette->database;
  std::vector<Ref<PaletteObject>> placed;
  for (const Json::Member& entry : characters.Members()) {
    engine::Guard(ISystem, [&] {
      const Ref<PaletteObject> character = database.GetCharacterByGuid(entry.key);
      // Leaves only this entry's function, so the loop goes on with the next character.
      if (!character) return;
      character->GetNode()->SetParent(ISystem->GetNode());
      character->GetNode()->SetActive(true);
      character->SetISystem(ISystem);
      placed.push_back(character);
      // Placing comes last, when the character is active and already belongs to the room.
      character->PlaceInsideScene(entry.value);
    });
  }
  return placed;
}

void ISystemTab::SaveObjectData(Ref<PaletteObject> paletteObject) {
  characters.Set(paletteObject->PreferredGuid(), paletteObject->GetSceneStateData());
}

}  // namespace zorpa
