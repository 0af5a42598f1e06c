#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "entities/input_system.h"
#include "entities/system_handlers.h"

namespace engine {
class Camera;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace zorpa {

class DroneController;
class HoverDataScriptable;
class IComboSystem;
class IEMainGround;
class IODayNight;
class IOScrollingObject;
class MergerScriptable;
class MergerSystem;
class SoundManager;
class TrashSystem;

enum class SystemHandlerMode { Creator, Gameplay };

/// The root of a scene that can be touched. It knows every entity, hands out the pointers, places
/// the camera, switches between play and build mode, and loads and saves the room.
class InteractiveSystem : public engine::Component, public engine::IScenePointerHandler {
 public:
  /// The z of a held object, and that of the camera.
  static constexpr float DRAG_Z_ORDER = -45;
  static constexpr float kCameraZ = -50;

  static void Describe(engine::Schema<InteractiveSystem>& schema);

  // The scene's life

  virtual engine::Routine OnSceneLoaded(Json configData);
  virtual engine::Routine OnSceneUnload();
  /// True when an object consumed the press. Otherwise the room's thumbnail is taken.
  virtual bool OnBackButton();
  /// Reports how long this visit lasted.
  void SendAnalyticsEvents();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  /// While off, the room lets go of everything and hears no pointer.
  void SetPointersEnabled(bool value);

  // Registries. The first registration under a key wins.

  void RegisterIEntity(Ref<IEntity> entity);
  void UnRegisterIEntity(Ref<IEntity> entity);
  void RegisterIObject(Ref<IObject> object);
  void UnRegisterIObject(Ref<IObject> object);
  virtual void RegisterTouchCollider(Ref<engine::Collider> collider, Ref<IObject> object);
  void UnRegisterTouchCollider(Ref<engine::Collider> collider);
  /// Runs `Init` unless it has run, then the mode's set-up. False when either threw.
  bool InitIEntity(Ref<IEntity> entity);
  /// By the id of its main collider, and of its touch collider.
  Ref<IEntity> GetIEntityByInstanceId(int instanceId) const;
  Ref<IObject> GetTouchListener(int instanceId) const;

  // Modes

  /// These three change when a switch has finished.
  Ref<ISystemHandler> GetISystemHandler() const { return systemHandler; }
  bool IsPlayMode() const { return systemHandler.Get() == &gameplay; }
  bool IsCreateMode() const { return systemHandler.Get() == &creator; }
  /// This changes when a switch starts.
  SystemHandlerMode GetSystemHandlerMode() const { return systemHandlerMode; }
  void ToggleSystemHandler();

  // The room file

  /// The free-standing things, the camera and the light.
  Json ExportJSON() const;
  static void SerializeChildren(Ref<Node> parent, Json& items);
  void SaveAll(const Json& record) const;
  engine::Routine LoadAll(Json configData);
  /// Makes a record's object and drops it where it was saved, offering it first to `holder`. The
  /// caller gives it the record. Empty for an unknown GUID.
  Ref<IObject> GenerateIObject(const Json& record, Ref<IEntity> holder = {});
  /// `GenerateIObject` and `FromJSON`. A record that fails is logged and costs only itself.
  Ref<IObject> RestoreIObject(const Json& record, Ref<IEntity> holder = {});
  /// Lets every entity that the scene holds join.
  void FetchAll();
  /// Releases every registered object, the farthest first.
  void StartIObjects();

  // The view

  Ref<engine::Camera> Camera() const { return camera; }
  Vector2 CameraPosition() const { return cameraPosition; }
  /// Only x is tested.
  bool IsInsideCamera(Vector2 position) const;
  /// The lower edge of the storey in which a height lies. Below the room, that of the lowest.
  float StoreyBottom(float y) const;
  /// Glides in from the right.
  void StartPanning();

  Ref<IOScrollingObject> ScrollingListner() const { return scrollingListner; }
  Ref<TrashSystem> Trash() const { return trash; }
  Ref<SoundManager> Audio() const { return audio; }
  Ref<IComboSystem> ComboSystem() const { return comboSystem; }
  /// Empty in a room without day and night.
  Ref<IODayNight> DayNightEntity() const { return dayNightEntity; }
  bool IsInitialized() const { return isInitialized; }
  Ref<IObject> SelectedIObject() const { return selectedIObject; }
  void UpdateSelectedObjectOnDragFromPalette(Ref<IObject> object) { selectedIObject = object; }
  void SpawnBubble(Vector3 position) const;

  engine::Event<> onSceneLoaded;
  engine::Event<> onSceneUnloaded;

  /// Names the room file; empty when the config has none.
  std::string sceneId;
  /// "PR" in a ready-made room, else "CR".
  std::string townMode = "CR";
  Json _configData;
  GameSystemHandler gameplay;
  CreatorSystemHandler creator;

  /// Null in a scene whose set-up makes none.
  std::unique_ptr<IInputSystem> iInputSystem;
  /// What the last finger down took, until any finger lifts.
  Ref<IObject> selectedIObject;
  Vector2 cameraSize{0};  ///< The view, in world units.
  Vector3 cameraPosition{0};
  /// The camera's height on each storey, lowest first.
  std::vector<float> multilevelCameraTracks;
  float CharScale = 1;
  bool ignoreCamControlAndPopinterEvents = false;

  Ref<IEMainGround> mainGround;
  Ref<IOScrollingObject> scrollingListner;
  Ref<MergerSystem> mergerSystem;
  Ref<MergerScriptable> mergerScriptable;
  Ref<HoverDataScriptable> hoverDataScriptable;
  /// Made by the room's first drone.
  std::shared_ptr<DroneController> droneController;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnPaused(bool paused) override;

  // Pieces of the set-up and the loading, for scenes that replace those.
  void SetUpCamera();
  void SetUpAudio();
  /// The scroller, the trash holder and the pointer tracker.
  void Init();
  /// Keeps the config, with the scene id and town mode that it gives, and links both handlers.
  void ApplyConfig(Json configData);
  void UpdateIObjects();
  /// The camera's place when no mode is active.
  Vector3 UpdateCamera(Vector3 lastPosition) const;

  Ref<engine::Camera> camera;
  Ref<SoundManager> audio;
  Ref<ISystemHandler> systemHandler;
  bool isInitialized = false;
  inline static engine::AppStatic<std::chrono::system_clock::time_point> gameStartTime;

 private:
  void SetUpServices();
  bool HearsPointers() const;
  std::vector<Ref<IObject>> RegisteredObjects() const;
  engine::Routine SwitchHandler(Ref<ISystemHandler> next);
  Json ReadRoomFile(const Json& configData) const;
  engine::Routine LoadItems(Json sceneData);
  /// Saved data may put a thing anywhere. One that nothing holds and of which nothing is in the
  /// room, or in sight, is set down on the floor, within the walls, and dropped there. True then.
  bool SetDownWithinReach(Ref<IObject> object) const;
  void SaveSelectionCamera() const;

  std::set<int> initializedEntities;
  std::map<int, Ref<IEntity>> iEntities;
  std::map<int, Ref<IObject>> iObjects;
  std::map<int, Ref<IObject>> touchColliders;

  Ref<TrashSystem> trash;
  Ref<IComboSystem> comboSystem;
  Ref<IODayNight> dayNightEntity;
  Ref<engine::ParticleSystem> bubbleSpawner;

  /// What the record being restored has brought, its own holder last.
  std::vector<Ref<IObject>> restored;
  SystemHandlerMode systemHandlerMode = SystemHandlerMode::Creator;
  Ref<ISystemHandler> nextHandler;  ///< During a switch.
  engine::RoutineHandle switchRoutine;
  bool pointersEnabled = true;
  /// From the end of loading to the start of unloading: only then is there a whole room to save.
  bool isComplete = false;
};

}  // namespace zorpa
