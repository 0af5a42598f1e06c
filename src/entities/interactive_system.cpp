// The room's set-up, frame, registries and modes. Its file is in room_file.cpp.

#include "entities/interactive_system.h"

#include <algorithm>

#include "app/asset_loader.h"
#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/screen_shot_camera.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "common/text.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "entities/combo_system.h"
#include "entities/ground.h"
#include "entities/scrolling_object.h"
#include "props/hand_tools/hover_data.h"
#include "props/kitchen/merger.h"
#include "props/light/day_night.h"
#include "props/toys/drone.h"
#include "services/analytics_manager.h"
#include "services/loving_the_game.h"

namespace zorpa {
namespace {

// Uses find, because indexing would add an empty entry for an unknown key. A missing key gives
// null.
template <class T>
Ref<T> Lookup(const std::map<int, Ref<T>>& registry, int key) {
  const auto found = registry.find(key);
  return found == registry.end() ? nullptr : found->second;
}

// Each bound belongs to the range above it: 5 gives "3 - 7 mins : ", exactly 7 gives "7 - 15 mins
// : ", and 30 or more falls out of the loop to "more than 30 mins : ".
std::string PlayTimeLabel(double minutes) {
  int from = 0;
  for (const int to : {1, 3, 7, 15, 20, 30}) {
    if (minutes < to) return fmt::format("{} - {} mins : ", from, to);
    from = to;
  }
  return fmt::format("more than {} mins : ", from);
}

}  // namespace

// The strings are the names that content uses, so renaming one breaks the scenes that set it.
// Content may leave out the ground, the scroller, the tracks and the combo and merger systems,
// since the set-up then finds or makes them.
void InteractiveSystem::Describe(engine::Schema<InteractiveSystem>& schema) {
  using Self = InteractiveSystem;
  schema.Requires<engine::BoxCollider>()
      .Field("mainGround", &Self::mainGround)
      .Field("scrollingListner", &Self::scrollingListner)
      .Field("multilevelCameraTracks", &Self::multilevelCameraTracks)
      .Field("ComboSystem", &Self::comboSystem)
      .Field("mergerSystem", &Self::mergerSystem)
      .Field("creator", &Self::creator)
      .Field("gameplay", &Self::gameplay)
      .Field("bubbleSpawner", &Self::bubbleSpawner)
      .Field("CharScale", &Self::CharScale)
      .Field("ignoreCamControlAndPopinterEvents", &Self::ignoreCamControlAndPopinterEvents)
      .Action("ToggleSystemHandler", &Self::ToggleSystemHandler)
      .Action("StartPanning", &Self::StartPanning);
}

// The camera comes first, because SetUpServices searches beneath it for the day and night entity.
void InteractiveSystem::OnCreated() {
  SetUpCamera();
  SetUpAudio();
  SetUpServices();
  Init();
}

void InteractiveSystem::SetUpCamera() {
  camera = GetComponentInChildren<engine::Camera>(engine::Search::All);
  // The orthographic size is half the view's height: a size of 5 at an aspect of 2 gives a view of
  // 20 by 10.
  cameraSize = 2 * camera->OrthographicSize() * Vector2(engine::Screen::Aspect(), 1);
  cameraPosition = camera->GetNode()->LocalPosition();
  if (multilevelCameraTracks.empty()) multilevelCameraTracks = {cameraPosition.y};
  // StoreyBottom relies on this order: it takes the first track as the lowest storey and the last
  // match as the right one.
  std::ranges::sort(multilevelCameraTracks);
}

void InteractiveSystem::SetUpAudio() {
  audio = GameManager::Instance()->soundManager;
  // A game without a sound manager leaves this null, so later uses have to test it.
  if (audio) audio->Init();
}

void InteractiveSystem::SetUpServices() {
  using TransformExtension::FetchComponentInChild;
  if (!comboSystem) FetchComponentInChild(GetNode(), "ComboSystem", comboSystem);
  comboSystem->Init(this);
  if (!mergerSystem) FetchComponentInChild(GetNode(), "mergerSystem", mergerSystem);
  mergerSystem->Init(this);

  const auto loader = SceneBuilder::Instance()->GetComponent<AssetLoader>();
  if (loader) mergerScriptable = loader->mergerScriptableObject;
  if (const auto data = GameManager::Instance()->GameSceneData()) {
    hoverDataScriptable = data->hoverDataScriptable;
  }
  if (!mainGround) mainGround = GetComponentInChildren<IEMainGround>();
  dayNightEntity = camera->GetComponentInChildren<IODayNight>();
}

// A scroller given by content is kept, and one is made only when there is none. Until this has run
// there is no pointer tracker, and HearsPointers turns events away.
void InteractiveSystem::Init() {
  constexpr Vector3 kBehindEverything{0, 0, 100};
  if (!scrollingListner) {
    const Ref<Node> node = engine::CreateNode("ScrollingObject", GetNode());
    node->SetLocalPosition(kBehindEverything);
    scrollingListner = node->AddComponent<IOScrollingObject>();
  }
  scrollingListner->SetISystem(this);
  trash = engine::CreateNode("Trash", GetNode())->AddComponent<TrashSystem>();
  trash->SetISystem(this);
  iInputSystem = std::make_unique<IInputSystem>(this);
  isInitialized = true;
  if (const auto rateUs = engine::FindComponent<LovingTheGame>()) rateUs->interactiveSystem = this;
}

void InteractiveSystem::ApplyConfig(Json configData) {
  _configData = std::move(configData);
  // A config without a scene name gives an empty id, with which OnSceneLoaded loads no room file
  // and OnPaused saves none.
  sceneId = Trim(QX_JSONHelper::GetSceneIDName(_configData).value_or(""));
  townMode = QX_JSONHelper::GetSlotID(_configData) == TownType::PremadeTown ? "PR" : "CR";
  gameplay.iSystem = creator.iSystem = this;
}

engine::Routine InteractiveSystem::OnSceneLoaded(Json configData) {
  engine::Log("Scene Loaded ");
  ApplyConfig(configData);
  // Create mode wins when both flags are set. With neither there is no handler, and the room's own
  // UpdateCamera places the camera. The choice comes before FetchAll because InitIEntity can apply
  // a mode's set-up only once a handler is known.
  if (configData["createMode"].AsBool()) {
    systemHandler = &creator;
  } else if (configData["playMode"].AsBool()) {
    systemHandler = &gameplay;
    systemHandlerMode = SystemHandlerMode::Gameplay;
  }
  FetchAll();
  StartIObjects();
  if (!sceneId.empty()) co_await LoadAll(configData);
  if (systemHandler) co_await systemHandler->OnEnter({});
  // Set only after loading and OnEnter have finished. Earlier, a pause would write a half-loaded
  // room over the saved one.
  isComplete = true;

  onSceneLoaded.Raise();
  const auto music = GetComponent<engine::AudioSource>();
  if (music && audio) audio->SetSceneAudioPlayer(music);
  *gameStartTime = engine::Time::WallTime();
}

engine::Routine InteractiveSystem::OnSceneUnload() {
  engine::Log("Scene OnSceneUnload");
  // Held objects are let go before the export, so the record shows them where they were dropped.
  SetPointersEnabled(false);
  if (scrollingListner) scrollingListner->SaveCameraPosition(_configData);
  // Clearing the flag here also keeps a pause during the unload from saving again.
  const bool wasComplete = std::exchange(isComplete, false);
  if (systemHandler && wasComplete) {
    Json record = ExportJSON();
    // Both handlers work on the record before SaveAll writes it, so these calls must stay in
    // front.
    gameplay.OnSceneUnload(record);
    creator.OnSceneUnload(record);
    SaveAll(record);
  } else if (!systemHandler &&
             QX_JSONHelper::GetNextSceneType(_configData) == SceneType::SCENE_SELECTION) {
    SaveSelectionCamera();
  }
  onSceneUnloaded.Raise();
  co_return;
}

void InteractiveSystem::OnPaused(bool paused) {
  if (!paused || !iInputSystem) return;
  // Fingers are lifted on every pause, even while the room is loading. The save below needs a
  // complete room with an id.
  iInputSystem->ReleaseAllPointers();
  if (!isComplete || sceneId.empty()) return;
  Json record = ExportJSON();
  gameplay.SaveSceneItems(record);
  creator.SaveSkinnedBGData(record);
  SaveAll(record);
  gameplay.WriteCharacterData();
}

bool InteractiveSystem::OnBackButton() {
  // Objects are asked in the order of their touch ids, and the first to answer true ends the
  // search, so the thumbnail is taken only when all refuse.
  for (const Ref<IObject>& object : RegisteredObjects()) {
    if (object && object->OnBackButton()) return true;
  }
  if (const auto photos = GameManager::Instance()->screenShotCamera) photos->CaptureThumbnail();
  return false;
}

void InteractiveSystem::SendAnalyticsEvents() {
  using Minutes = std::chrono::duration<double, std::ratio<60>>;
  // The clock starts at the end of OnSceneLoaded, so the time spent loading does not count.
  const double minutes = Minutes(engine::Time::WallTime() - *gameStartTime).count();
  *(townMode == "PR" ? GameManager::preMadeTime : GameManager::buildTime) += minutes;
  AnalyticsManager::Builder(EventName::TimePlayed)
      .Add(ParameterName::SessionTime, PlayTimeLabel(minutes) + _configData["sceneId"].AsString())
      .Send();
}

// Objects move first, then the scroller, then the camera, which therefore follows the scroller's
// position of this same frame. When camera control is ignored, the objects still update but the
// camera stays put.
void InteractiveSystem::OnUpdate() {
  constexpr float kUnmoved = 1e-10f;
  UpdateIObjects();
  if (droneController) droneController->UpdateDroneControllerPosition();
  if (ignoreCamControlAndPopinterEvents) return;

  scrollingListner->IUpdate();
  cameraPosition =
      systemHandler ? systemHandler->UpdateCamera(cameraPosition) : UpdateCamera(cameraPosition);
  const Vector3 step = cameraPosition - camera->GetNode()->LocalPosition();
  // The squared limit of 1e-10 stands for a move of 0.00001 units. The step is measured from the
  // node's actual place, so smaller moves add up until they pass the limit and are not lost.
  if (glm::dot(step, step) >= kUnmoved) camera->GetNode()->SetLocalPosition(cameraPosition);
}

void InteractiveSystem::UpdateIObjects() {
  // The loop runs over a copy, so an object may register or unregister others from IUpdate. The
  // guard around each one lets the rest update when one fails.
  for (const Ref<IObject>& object : RegisteredObjects()) {
    if (object) engine::Guard(object, [&] { object->IUpdate(); });
  }
}

// The last position is ignored: the scroller alone decides, and z is fixed at -50.
Vector3 InteractiveSystem::UpdateCamera(Vector3) const {
  return Vector3Extension::SetZ(scrollingListner->camPosition, kCameraZ);
}

bool InteractiveSystem::HearsPointers() const {
  return iInputSystem && pointersEnabled && !ignoreCamControlAndPopinterEvents;
}

void InteractiveSystem::SetPointersEnabled(bool value) {
  // Calls the tracker directly, so owners get their OnPointerUp although HearsPointers may already
  // refuse events.
  if (!value && iInputSystem) iInputSystem->ReleaseAllPointers();
  pointersEnabled = value;
}

void InteractiveSystem::OnPointerDown(const engine::PointerEvent& event) {
  if (!HearsPointers()) return;
  // A finger that nothing takes leaves the earlier selection as it was.
  if (const Ref<IObject> owner = iInputSystem->OnPointerDown(event)) selectedIObject = owner;
}

void InteractiveSystem::OnDrag(const engine::PointerEvent& event) {
  if (HearsPointers()) iInputSystem->OnDrag(event);
}

void InteractiveSystem::OnPointerUp(const engine::PointerEvent& event) {
  if (HearsPointers()) iInputSystem->OnPointerUp(event);
  // Cleared even when pointers are off, or a selection made before they were switched off would
  // outlast its finger.
  selectedIObject = nullptr;
}

// An entity can be looked up only after its set-up, and OnRegistered runs once it can be. One
// whose set-up fails is registered all the same, because the result of InitIEntity is not used
// here.
void InteractiveSystem::RegisterIEntity(Ref<IEntity> entity) {
  const int key = entity->GetInstanceID();
  if (iEntities.contains(key)) return;
  InitIEntity(entity);
  iEntities.emplace(key, entity);
  entity->OnRegistered();
}

bool InteractiveSystem::InitIEntity(Ref<IEntity> entity) {
  const bool succeeded = engine::Guard(entity, [&] {
    // The id is noted before Init runs, so Init is never repeated, even if it throws or registers
    // the entity again. A throw also skips the mode's set-up below.
    if (initializedEntities.insert(entity->GetInstanceID()).second) entity->Init();
    // During a switch the coming mode counts, so an entity that joins midway is set up for the
    // mode it will live in.
    if (const auto mode = nextHandler ? nextHandler : systemHandler) mode->InitIEntity(entity);
  });
  if (!succeeded) {
    engine::LogError("!!!!!!!!!!!!!!!!!!!! Handled Exception !!!!!!!!!!!!!!!!!!!!!!!!!!{}",
                     entity->Name());
  }
  return succeeded;
}

// The id stays in initializedEntities, so an entity that registers again gets the mode's set-up
// but no second Init.
void InteractiveSystem::UnRegisterIEntity(Ref<IEntity> entity) {
  if (iEntities.erase(entity->GetInstanceID()) > 0) entity->OnUnRegistered();
}

void InteractiveSystem::RegisterIObject(Ref<IObject> object) {
  iObjects.emplace(object->GetTouchableInstanceID(), object);
}

void InteractiveSystem::UnRegisterIObject(Ref<IObject> object) {
  iObjects.erase(object->GetTouchableInstanceID());
}

// The key is the collider's id, not the object's, so one object can answer for several colliders.
void InteractiveSystem::RegisterTouchCollider(Ref<engine::Collider> collider, Ref<IObject> object) {
  touchColliders.emplace(collider->InstanceId(), object);
}

void InteractiveSystem::UnRegisterTouchCollider(Ref<engine::Collider> collider) {
  touchColliders.erase(collider->InstanceId());
}

Ref<IEntity> InteractiveSystem::GetIEntityByInstanceId(int instanceId) const {
  return Lookup(iEntities, instanceId);
}

Ref<IObject> InteractiveSystem::GetTouchListener(int instanceId) const {
  return Lookup(touchColliders, instanceId);
}

// Returns a copy in the order of the ids, so callers may change the registry while they loop.
std::vector<Ref<IObject>> InteractiveSystem::RegisteredObjects() const {
  std::vector<Ref<IObject>> objects;
  objects.reserve(iObjects.size());
  for (const auto& [key, object] : iObjects) objects.push_back(object);
  return objects;
}

void InteractiveSystem::FetchAll() {
  for (const Ref<IEntity>& entity : GetComponentsInChildren<IEntity>()) entity->SetISystem(this);
}

void InteractiveSystem::StartIObjects() {
  std::vector<Ref<IObject>> objects = RegisteredObjects();
  // The registry is ordered by id, which says nothing about depth, hence the sort.
  IObject::SortFarToNear(objects);
  for (const Ref<IObject>& object : objects) engine::Guard(object, [&] { object->OnReleased(); });
}

// Does nothing in a scene without a mode. IsPlayMode reads the handler, which changes only when
// SwitchHandler ends, so a second call during a switch aims for the same mode again.
void InteractiveSystem::ToggleSystemHandler() {
  if (!systemHandler) return;
  switchRoutine.Stop();
  if (IsPlayMode()) {
    systemHandlerMode = SystemHandlerMode::Creator;
    switchRoutine = Start(SwitchHandler(&creator));
  } else {
    // Play mode fixes furniture in place, so fingers must let go of it before the switch begins.
    iInputSystem->ReleaseStaticPointers();
    systemHandlerMode = SystemHandlerMode::Gameplay;
    switchRoutine = Start(SwitchHandler(&gameplay));
  }
}

// The old handler stays in charge, camera included, until SwitchTo has finished. Meanwhile
// nextHandler tells InitIEntity which mode is coming, and the last line installs it and clears the
// mark together.
engine::Routine InteractiveSystem::SwitchHandler(Ref<ISystemHandler> next) {
  nextHandler = next;
  co_await systemHandler->SwitchTo(next);
  systemHandler = std::exchange(nextHandler, nullptr);
}

bool InteractiveSystem::IsInsideCamera(Vector2 position) const {
  // With the camera at x = 10 and a view 20 wide, positions between 0 and 20 are inside, and the
  // edges themselves are not.
  return std::abs(position.x - cameraPosition.x) < cameraSize.x / 2;
}

// Tracks at 0 and 10 with a view 10 high give storeys that start at -5 and 5. A height of 4 yields
// -5, and so does -8, below the room. The rounding allowance lets 4.9995 count as the upper
// storey, so a thing resting on its floor does not slip to the one below.
float InteractiveSystem::StoreyBottom(float y) const {
  constexpr float kRounding = 1e-3f;
  const float halfView = cameraSize.y / 2;
  float bottom = multilevelCameraTracks.front() - halfView;
  for (const float track : multilevelCameraTracks) {
    if (track - halfView <= y + kRounding) bottom = track - halfView;
  }
  return bottom;
}

void InteractiveSystem::StartPanning() {
  constexpr float kRunUp = 20;
  // With the camera at x = 3, the glide starts at 23 and ends at 3.
  if (scrollingListner) scrollingListner->StartPanning(cameraPosition.x + kRunUp, cameraPosition.x);
}

void InteractiveSystem::SpawnBubble(Vector3 position) const {
  if (bubbleSpawner) bubbleSpawner->EmitAt(position);
}

}  // namespace zorpa
