#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/lerp_function.h"
#include "entities/entity.h"

namespace zorpa {

enum class IslandNames;

/// Anything a child can touch. Unless it is static, it follows the finger and, when let go, finds
/// the entity that takes it.
class IObject : public IEntity {
 public:
  /// The rates per second of the eased rotation and scale.
  static constexpr float LerpSpeed = 5;
  static constexpr float scalingLerpSpeed = 5;
  /// How far behind its place on the floor a rug lies.
  static constexpr float kFloorMountDepth = 10;

  static void Describe(engine::Schema<IObject>& schema);

  void Init() override {}
  void OnRegistered() override;
  void OnUnRegistered() override;
  /// "name", "guid", "path", "pos" and "rot". A fixture of the scene adds nothing.
  Json ToJSON(Json node) override;

  // Pointers. Each hook answers the object that owns the pointer from then on, or none to pass.

  virtual Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId);
  /// Comes after the release and its drop. True consumes it.
  virtual bool OnTap(Vector2 worldPos, int pointerId) { return false; }
  virtual bool OnBackButton() { return false; }

  /// Every frame while registered: follows the finger.
  virtual void IUpdate();
  virtual void OnSelected();
  virtual void SendOnSelectEvent();
  /// Runs `moves` as loading does when it puts the object back as it was saved, by doing again what
  /// the player did. The object reports none of them as the player's pick-up or drop.
  void Replay(const std::function<void()>& moves);
  /// The camera has moved under the held object.
  virtual void AutoScrolled();

  bool IsDragged() const { return draggingPointerId != EMPTY; }
  bool IsStatic() const { return isStatic; }
  void SetIsStatic(bool value) { isStatic = value; }

  // Hovering, while held

  /// Runs just before each `SetPosition` takes effect.
  virtual void OnMoved(Vector2 moveVector);
  /// True makes `interactor` the hover target. The base accepts only the build-mode dustbin.
  virtual bool OnHoverEnter(Ref<IEntity> interactor);
  /// False ends the hover.
  virtual bool OnHover(Ref<IEntity> interactor) { return true; }
  virtual void OnHoverExit(Ref<IEntity> interactor);

  // Dropping

  /// Offers the object to the hover target, then to what lies under it, then to the main ground.
  virtual void OnReleased();
  /// `OnReleased`, with `holder` asked first.
  void ReleaseOnto(Ref<IEntity> holder);
  /// `OnReleased` without the drop: it stays where it is.
  void ReleaseInPlace();
  /// Nothing holds or moves it: it lies on a floor, or hangs on a wall.
  bool RestsOnRoom() const;
  /// `OnReleased` for an entity that has pushed the object aside. After a few in one drop, it
  /// settles on the floor instead.
  void ReleaseAgain();
  virtual bool OnHandleInteractor(Ref<IEntity> interactor);
  /// The registered entities under the object, nearest first, without those it carries.
  std::vector<Ref<IEntity>> GetCastedInteractors() const;

  /// It is being thrown away. True when it sees to its own end.
  virtual bool OnDump() { return false; }
  virtual void DestroySceneObject();

  // Moving

  /// Passes through `OnPositionUpdate`, unlike the local setters.
  void SetPosition(Vector3 value);
  /// Keeps the object inside the room's height, or draws it into the dustbin.
  virtual Vector3 OnPositionUpdate(Vector3 newPosition);

  Vector3 LocalPosition() const { return GetNode()->LocalPosition(); }
  Quaternion LocalRotation() const { return GetNode()->LocalRotation(); }
  Vector3 LocalScale() const { return GetNode()->LocalScale(); }
  void SetLocalPosition(Vector3 value) { GetNode()->SetLocalPosition(value); }
  void SetLocalRotation(Quaternion value) { GetNode()->SetLocalRotation(value); }
  /// Stops an eased scale.
  void SetLocalScale(Vector3 value);
  /// These ease over a fifth of a second, or act at once while loading or inactive.
  void SetLocalScaleLerped(Vector3 value);
  void SetLocalRotationLerped(Quaternion value);

  /// Takes the new z at once and eases x and y, in place of any running move or fall. While a scene
  /// loads it arrives at once.
  void MoveTo(Vector3 newPos, LerpFunction lerpFunction = {}, bool isLocal = false);
  /// Ends any move and rests at a world position.
  void PlaceAt(Vector3 position);
  /// Brings the bottom edge to a height, with a fall when that is far.
  virtual void DropTo(float worldBottom, float zOrder);
  /// The same for the top edge, at the floor's depth.
  void DropTopToInteractorBottom(float worldBottom);
  virtual engine::Routine FallFromAbove(Vector3 targetPosition);
  virtual void PlayGroundHitSound();

  /// 1 when `other` is farther away, -1 when it is nearer.
  virtual int CompareTo(Ref<IObject> other) const;
  /// Drops the destroyed ones and puts the farthest first.
  static void SortFarToNear(std::vector<Ref<IObject>>& objects);

  // Colliders. Each is on a child of its name, and has the main box's shape unless content gives
  // one.

  /// Where a finger can grab it.
  Ref<engine::Collider> TouchCollider() const;
  /// What meets the entities under it.
  Ref<engine::Collider> InteracteeCollider() const;
  int GetTouchableInstanceID() const { return TouchCollider()->InstanceId(); }
  virtual void ToggleAllColliders(bool value);
  /// Narrows the interactee collider to a tool's working end, a collider on one of its children.
  void UseInteracteeShape(Ref<engine::Collider> workingEnd);
  /// Gives it the touch collider's place and shape again.
  void ResetInteracteeShape();

  // The build palette

  /// Keeps the object drawn over the palette until it has left it.
  void IObjectGeneratedFromPalette();
  void UpdateSortingGroup(std::string_view layerName);

  IslandNames WorldName() const { return worldName; }
  const std::string& Category() const { return category; }

  std::string dropSound = "object spawn";
  bool isWallMount = false;
  bool isFloorMount = false;
  /// From leaving the build palette until the first release.
  bool IsGeneratedFromPalette = false;
  /// The build palette's left edge when the drag began.
  float CreatorPaletteLeft = 0;
  int draggingPointerId = EMPTY;
  /// Where it last came to rest.
  Vector3 ModifiedPlacedPosition{0};
  Ref<IEntity> hoverInteractor;
  /// How far it rises so that the finger doesn't hide it, in world units.
  float elevationOffset = 1.1f;

 protected:
  void OnCreated() override;

  /// For `OnMoved`: the build palette makes way when the held object's `x` reaches into it.
  void HideBuildPaletteBeyond(float x) const;
  /// For `OnReleased`: brings it back if the player had it open.
  void RestoreBuildPalette() const;

  IslandNames worldName{-1};
  std::string category;
  bool isStatic = false;
  mutable Ref<engine::Collider> touchCollider;
  mutable Ref<engine::Collider> interacteeCollider;

  Vector2 offset{0};  ///< From the finger to the object.
  Vector2 speed{0};
  Vector2 prevPos{0};
  Vector2 currPos{0};  ///< Where the object is heading.
  Vector2 touchPoint{0};
  Vector2 speedMultiplier{10, 10};

  engine::RoutineHandle moveCoroutine;
  engine::RoutineHandle localRotationCoroutine;
  engine::RoutineHandle localScaleCoroutine;

 private:
  void LetGo();
  engine::Routine Lift();
  void ResolveDrop(Ref<IEntity> holder);
  bool OfferTo(Ref<IEntity> interactor);
  void ReportHandled(Ref<IEntity> handler) const;
  /// The player's own doing: no scene is loading, and no `Replay` runs.
  bool IsPlay() const;
  void FallOrMoveTo(Vector3 target);
  engine::Routine Move(Vector3 end, LerpFunction lerpFunction, bool isLocal);
  engine::Routine EaseScale(Vector3 to);
  engine::Routine EaseRotation(Quaternion to);

  engine::RoutineHandle liftCoroutine;
  Ref<IEntity> firstChoice;
  int timesPushed = 0;
  bool wasPushed = false;
  bool staysInPlace = false;
  bool replaying = false;
};

/// The point of an object that rests on a seat or in a hand.
class RestPoint : public engine::Component {
 public:
  static void Describe(engine::Schema<RestPoint>& schema);

  Vector2 restPoint{0};  ///< In the object's own units.
  float rotationInDegrees = 0;
  bool flipEntity = false;
  bool isRightFacing = false;
};

}  // namespace zorpa
