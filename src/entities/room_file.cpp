// Writing a room to its file and building it again from there.

#include <algorithm>
#include <ranges>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/storage.h"
#include "common/extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "entities/loose_holder.h"
#include "entities/records.h"
#include "entities/scrolling_object.h"
#include "props/light/day_night.h"

namespace zorpa {
namespace {

/// Marks the record of a thing that lay on the floor or hung on the wall. Dropped afresh, it would
/// jump into whatever it overlaps: the basket in front of it, or the cake that it merges with.
constexpr std::string_view kAtRest = "atRest";
/// Names the holder that a thing lay on when that holder keeps no record of it (`ILooseHolder`).
/// Dropped afresh, the thing would go to whatever lies nearest: the bath that stands before the
/// packing table, say, rather than the table's paper.
constexpr std::string_view kRestsOn = "restsOn";

/// The wall and floor tiles: what stands behind them is hidden.
constexpr float kTilesZ = 6;

/// How many saved things are built again in one frame, and how many are dropped once more. A count
/// and not a time, so that a room comes back in the same frames on every machine. Dropping costs
/// less than building; with these, 500 things are in place in 75 frames.
constexpr int kBuiltPerFrame = 10;
constexpr int kDroppedPerFrame = 20;

/// Ends the frame after every `perFrame` pieces of work, and after the last ones of a short batch,
/// so that each batch starts and has its first update before the next part of loading.
class FrameBatch {
 public:
  explicit FrameBatch(int perFrame) : perFrame(perFrame) {}
  /// Counts one piece of work done; true when the frame should end now.
  bool Add() { return ++done % perFrame == 0; }
  /// True when work was done since the frame last ended.
  bool Pending() const { return done % perFrame != 0; }

 private:
  int perFrame;
  int done = 0;
};

Vector3 SavedPosition(const Json& record) { return record["pos"].ToVector3().value_or(Vector3{0}); }

/// The holder of that name, among those under the object, that keeps no record of what it holds.
Ref<IEntity> LooseHolderUnder(const IObject& object, const std::string& name) {
  for (const Ref<IEntity>& entity : object.GetCastedInteractors()) {
    if (entity.As<ILooseHolder>() && IEntity::ChangeObjectName(entity->Name()) == name)
      return entity;
  }
  return {};
}

/// What a room that was never saved starts from.
std::string TemplateName(const Json& config) {
  return fmt::format("{}{}/{}", QX_JSONHelper::GetSlotID(config).value_or(""),
                     engine::EnumName(ThemeOfRoom(config)),
                     engine::EnumName(QX_JSONHelper::GetWorldName(config)));
}

/// Runs one step of loading. Saved data may hold anything, so a failure is only logged.
template <class Step>
void TryLoading(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    engine::LogException(error);
  }
}

}  // namespace

Json InteractiveSystem::ExportJSON() const {
  Json items = Json::Array();
  SerializeChildren(GetNode(), items);
  for (const Ref<ILooseHolder>& holder : GetComponentsInChildren<ILooseHolder>()) {
    const Ref<IEntity> entity = holder.As<IEntity>();
    Json resting = Json::Array();
    SerializeChildren(entity->GetNode(), resting);
    for (Json record : resting.Items()) {
      items.Push(record.Set(kRestsOn, IEntity::ChangeObjectName(entity->Name())));
    }
  }
  Vector3 view = camera->GetNode()->LocalPosition();
  view.y = std::ranges::min(multilevelCameraTracks, {},
                            [y = view.y](float track) { return std::abs(track - y); });
  Json root = Json::Object();
  root.Set("items", std::move(items));
  root.Set("cameraLocalPos", view);
  if (dayNightEntity) root.Set("DayNightData", dayNightEntity->ToJSON({}));
  return root;
}

void InteractiveSystem::SerializeChildren(Ref<Node> parent, Json& items) {
  for (const Ref<IObject>& object : Utilities::GetImmediateIEntities<IObject>(parent)) {
    if (ID::IsCharacter(object->id) || object->id == ID::NEW_BORN_BABY_CHARACTER) continue;
    if (object->IsBeingDestroyed()) continue;
    if (object->id == ID::CHILDREN_SERIALIZER) {
      SerializeChildren(object->GetNode(), items);
      continue;
    }
    engine::Guard(object, [&] {
      Json record = object->ToJSON({});
      if (record["guid"].AsString().empty()) return;
      if (object->RestsOnRoom()) record.Set(kAtRest, true);
      items.Push(std::move(record));
    });
  }
}

void InteractiveSystem::SaveAll(const Json& record) const {
  if (!sceneId.empty()) StorageManager::TryWrite(sceneId + ".json", record.Dump());
}

void InteractiveSystem::SaveSelectionCamera() const {
  Vector3 view = camera->GetNode()->LocalPosition();
  view.y = engine::Clamp(view.y, multilevelCameraTracks.front(), multilevelCameraTracks.back());
  StorageManager::TryWrite(GetNode()->GetScene()->Name() + ".json",
                           Json::Object({{"cameraLocalPos", view}}).Dump());
}

Json InteractiveSystem::ReadRoomFile(const Json& configData) const {
  std::string name = sceneId;
  Json sceneData = StorageManager::ReadJson(name + ".json");
  if (sceneData.IsNull()) {
    name = TemplateName(configData);
    sceneData = StorageManager::ReadJson(name + ".json");
  }
  engine::Log("------------------------------------------json Name : {}", name);
  return sceneData;
}

engine::Routine InteractiveSystem::LoadAll(Json configData) {
  const Json sceneData = ReadRoomFile(configData);
  if (scrollingListner) scrollingListner->InitializeCameraPosition(sceneData);
  co_await LoadItems(sceneData);
  GameManager::ShowBackButton(true);
  if (!systemHandler) co_return;
  co_await gameplay.OnSceneLoaded(configData, sceneData);
  co_await creator.OnSceneLoaded(configData, sceneData);
}

engine::Routine InteractiveSystem::LoadItems(Json sceneData) {
  std::vector<Ref<IObject>> objects;
  std::map<int, Vector3> savedPlaces;
  FrameBatch built(kBuiltPerFrame);
  for (const Json& record : sceneData["items"].Items()) {
    const Ref<IObject> object = RestoreIObject(record);
    if (!object) continue;
    if (!record[kAtRest].AsBool()) objects.push_back(object);
    savedPlaces[object->InstanceId()] = SavedPosition(record);
    if (built.Add()) co_await engine::NextFrame();
  }
  if (built.Pending()) co_await engine::NextFrame();
  if (dayNightEntity) TryLoading([&] { dayNightEntity->FromJSON(sceneData["DayNightData"]); });

  // A thing may have fallen because what it rests on came later. Now that all are here, each that
  // has no holder is dropped once more from where it was saved.
  IObject::SortFarToNear(objects);
  FrameBatch dropped(kDroppedPerFrame);
  for (const Ref<IObject>& object : objects) {
    if (!object || !object->IsActiveAndEnabled() || object->Parent()) continue;
    TryLoading([&] {
      if (!object->IsStatic()) object->PlaceAt(savedPlaces[object->InstanceId()]);
      if (!SetDownWithinReach(object)) object->OnReleased();
    });
    if (dropped.Add()) co_await engine::NextFrame();
  }
  if (dropped.Pending()) co_await engine::NextFrame();
}

bool InteractiveSystem::SetDownWithinReach(Ref<IObject> object) const {
  const auto extent = GetComponent<engine::BoxCollider>();
  if (!extent || !mainGround || !object->IsActiveAndEnabled() || object->Parent()) return false;
  const Rect room = extent->Bounds();
  const float z = object->Position().z;
  if (object->Right() > room.min.x && object->Left() < room.max.x && object->Top() > room.min.y &&
      object->Bottom() < room.max.y && z >= kCameraZ && z <= kTilesZ) {
    return false;
  }
  engine::Log("{} lay out of reach, and is set down in the room", object->Name());
  // As the floor sets down what it has pushed back too often.
  Vector3 place = object->Position();
  if (object->Left() < room.min.x) {
    place.x = object->PositionAfterSettingLeft(room.min.x).x;
  } else if (object->Right() > room.max.x) {
    place.x = object->PositionAfterSettingRight(room.max.x).x;
  }
  const float bottom = engine::Clamp(object->Bottom(), mainGround->Bottom(), mainGround->Top());
  place.y = object->PositionAfterSettingBottom(bottom).y;
  place.z = mainGround->GetZOrder(bottom) + (object->isFloorMount ? IObject::kFloorMountDepth : 0);
  object->PlaceAt(place);
  if (!object->IsStatic()) object->OnReleased();
  return true;
}

Ref<IObject> InteractiveSystem::GenerateIObject(const Json& record, Ref<IEntity> holder) {
  const std::string guid = record["guid"].AsString();
  const Ref<IObject> original =
      guid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<IObject>(guid);
  if (!original) {
    engine::Log("<color=#00ffff>{} Not found \n JSON : {}</color>", guid, record.Dump());
    return {};
  }
  const Vector3 position = SavedPosition(record);
  const Quaternion rotation = Records::ToRotation(record["rot"]);
  Ref<IObject> object = original;
  if (original->GetNode()->IsTemplate()) {
    object = engine::Instantiate(original, position, rotation, GetNode());
  } else {
    // What the player made comes as a live copy already.
    object->GetNode()->SetParent(GetNode());
    object->GetNode()->SetPosition(position);
    object->GetNode()->SetRotation(rotation);
  }
  object->GetNode()->SetName(IEntity::ChangeObjectName(original->Name()));
  object->SetISystem(this);
  if (record[kAtRest].AsBool()) {
    object->ReleaseInPlace();
  } else if (!holder && record[kRestsOn].IsString()) {
    object->ReleaseOnto(LooseHolderUnder(*object, record[kRestsOn].AsString()));
  } else {
    object->ReleaseOnto(holder);
  }
  return object;
}

Ref<IObject> InteractiveSystem::RestoreIObject(const Json& record, Ref<IEntity> holder) {
  if (!holder) restored.clear();
  Ref<IObject> object;
  TryLoading([&] {
    object = GenerateIObject(record, holder);
    if (object) return object->FromJSON(record);
    engine::Log("{} {}", record["guid"].AsString(), holder ? "Not Found" : "not found");
  });
  if (object) restored.push_back(object);
  if (holder) return object;
  // Only now has each holder had its chance to take what it held. The outermost goes first, so
  // that what it holds goes along.
  for (const Ref<IObject>& thing : std::views::reverse(restored)) {
    if (thing) TryLoading([&] { SetDownWithinReach(thing); });
  }
  restored.clear();
  return object;
}

}  // namespace zorpa
