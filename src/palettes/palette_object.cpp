/*
 * Places palette objects in a room, saves and removes them, and keeps the lists of GUIDs behind
 * the palette's categories. For a PaletteObject, inPalette goes together with its touch collider:
 * EnableTouchCollider changes both. A placeholder stands in for a character, which it fetches from
 * the database by GUID, except for the creator tile, which opens another scene when tapped.
 */
#include "palettes/palette_object.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

std::optional<Vector3> FromMembers(const Json& node, const std::string& prefix) {
  return Json::Array({node[prefix + "x"], node[prefix + "y"], node[prefix + "z"]}).ToVector3();
}

// Takes `pos` as an object with x, y and z or as an array, and otherwise pos_x, pos_y and pos_z. A
// `pos` that can't be read gives the origin; an empty answer comes only from a record without
// `pos`, and sends the object to the middle of the view.
std::optional<Vector3> ReadPosition(const Json& record) {
  if (!record.Has("pos")) return FromMembers(record, "pos_");
  const Json& pos = record["pos"];
  return (pos.IsObject() ? FromMembers(pos, "") : pos.ToVector3()).value_or(Vector3{0});
}

Vector3 MiddleOfView(const InteractiveSystem& room) {
  const float y = room.mainGround->Bounds().Center().y;
  return {room.CameraPosition().x, y, room.mainGround->GetZOrder(y)};
}

}  // namespace

void PaletteObject::Init() { SortingGroup = GetComponent<engine::SortingGroup>(); }

void PaletteObject::OnRegistered() {
  IObject::OnRegistered();
  // Comes after the base registration, and depends on inPalette having been set before the object
  // is registered.
  if (inPalette) EnableTouchCollider(false);
}

void PaletteObject::PlaceInsideScene(const Json& node) {
  const std::optional<Vector3> position = ReadPosition(node);
  SetPosition(position ? *position : MiddleOfView(*ISystem()));
  const float scale = ISystem()->CharScale;
  SetLocalScaleLerped({scale, scale, 1});
}

Json PaletteObject::GetSceneStateData() { return Json::Object({{"pos", Position()}}); }

void PaletteObject::UnloadObject() {
  // Saved first, while the object is still active and registered in its room.
  SceneBuilder::Instance()->characterPalette->database->SaveCharacterState(this);
  GetNode()->SetActive(false);
  if (iSystem) iSystem->UnRegisterIEntity(this);
  DestroySceneObject();
}

void PaletteObject::EnableTouchCollider(bool enable) {
  // Without a room nothing changes, not even inPalette.
  if (!iSystem) return;
  inPalette = !enable;
  if (enable) {
    iSystem->RegisterTouchCollider(TouchCollider(), this);
  } else {
    iSystem->UnRegisterTouchCollider(TouchCollider());
  }
}

void PalettePlaceHolder::Describe(engine::Schema<PalettePlaceHolder>& schema) {
  schema.Field("silhouette", &PalettePlaceHolder::silhouette)
      .Field("poof", &PalettePlaceHolder::poof);
}

void PalettePlaceHolder::Init() { poof->GetNode()->SetActive(false); }

bool PalettePlaceHolder::OnTap(Vector2, int) {
  // Other placeholders leave the tap unhandled.
  if (guid != kCreatorTile) return false;
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, "Palette_CharacterCreator")
      .Send();
  Json config = Json::Object();
  QX_JSONHelper::SetSceneIDName(config, "CharacterCreator");
  QX_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  config.Set("CharacterCreator", true);
  GameManager::LoadScene("CharacterCreator", config);
  return true;
}

// Unlike the base, it saves nothing and doesn't unregister. The node lives on for three seconds,
// which gives the puff time to play.
void PalettePlaceHolder::UnloadObject() {
  constexpr float kPuffSeconds = 3;
  // A puff set off in a hidden drawer would wait, and play when the drawer comes back.
  poof->GetNode()->SetActive(GetNode()->ActiveInHierarchy());
  engine::Destroy(GetNode(), kPuffSeconds);
}

Ref<PaletteObject> PalettePlaceHolder::LoadOriginalObject(CharacterDatabase& database) {
  if (guid != kCreatorTile) return database.GetCharacterByGuid(guid);
  GetComponentInChildren<engine::SpriteRenderer>(engine::Search::All)->SetSprite(silhouette);
  return {};
}

// The search before adding is what keeps each GUID single. A repeated one stays at its first
// place, so adding A, B, A leaves A, B.
bool PaletteTab::Add(const std::string& guid) {
  if (std::ranges::count(characters, guid) > 0) return false;
  characters.push_back(guid);
  return true;
}

void PaletteTab::AddAll(const std::vector<std::string>& guids) {
  for (const std::string& guid : guids) Add(guid);
}

bool PaletteTab::Remove(const std::string& guid) { return std::erase(characters, guid) > 0; }

void PaletteTab::RemoveAll(const std::vector<std::string>& guids) {
  for (const std::string& guid : guids) Remove(guid);
}

}  // namespace zorpa
