#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "entities/object.h"

namespace zorpa {

class ParallaxEffectController;

/// Turns a finger on empty space into camera movement. It takes every pointer that no object wants,
/// and only proposes `camPosition`: the room moves the camera. Its box is the room's extent.
class IOScrollingObject : public IObject {
 public:
  static void Describe(engine::Schema<IOScrollingObject>& schema);

  void Init() override;
  /// The room drives the scroller itself, outside its registry.
  void OnRegistered() override {}
  void OnUnRegistered() override {}
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int id) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int id) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int id) override;
  bool OnTap(Vector2 worldPos, int id) override;
  /// Scrolls a step when a held object is near an edge. The screen's centre is (0, 0), its edges
  /// are at ±0.5.
  virtual bool AutoScroll(Vector2 viewportNormalized, int id);

  /// Heads for a storey, counted from the lowest.
  void SetMultilevelIndex(int index, bool snap);
  void ChangeCameraPosition(float newX);

  /// Glides from `start` to `end`, unless a finger takes over.
  void StartPanning(float start, float end);
  /// Damped pans. The first goes on until a finger or a lock takes the camera from it.
  engine::Routine PanCameraSmoothly(float start, float end, float velocity, float smoothTime);
  engine::Routine PanCameraSmoothly(float start, float end, float velocity, float smoothTime,
                                    bool disableInput, std::function<void()> onCompleteAction);

  /// Remembers the camera for the rest of the run.
  void SaveCameraPosition(const Json& config);
  /// Goes to where it was earlier in this run, or else to where the room file says.
  void InitializeCameraPosition(const Json& data);

  bool lockX = false;
  bool lockY = true;
  int multiLevelIndex = 0;
  Vector3 camPosition{0};
  /// The range of the camera's centre.
  float leftLimit = 0;
  float rightLimit = 0;
  float bottomLimit = 0;
  float topLimit = 0;

 private:
  void Coast();
  void FollowHeldObject();
  void ChooseLevel(Vector2 releasePoint);
  int NearestLevel(float y) const;
  float BeginPan(float start, float end);
  engine::Routine PanCamera(float start, float end);
  std::string MemoryKey(const Json& config) const;

  inline static engine::AppStatic<std::map<std::string, Vector3>> _camPositions;

  float autoScrollThreshold = 0.4f;
  /// How far a finger must go up or down before the camera follows it there.
  float multiLevelScrolThreshold = 1;
  /// Seconds at the top or bottom edge before a held object changes storey.
  float autoMultiLevelScrollingTime = 1;
  float friction = 0.05f;  ///< The share of the inertia lost each frame.

  std::vector<float> multiLevels;
  Vector3 targetPosition{0};
  int pointerId = EMPTY;
  int autoScrollPointerId = EMPTY;
  float autoMultiLevelScrollingTimeCount = 0;
  bool multiLevelScroll = false;
  Vector2 dragStartTouch{0};
  Vector2 lastTouch{0};
  float lastTouchTime = 0;
  std::deque<float> dragVelocities;
  float dragVelocity = 0;
  std::int64_t startFrameCount = 0;
  Vector2 startViewport{0};
  engine::RoutineHandle panCameraCoroutine;
  Ref<ParallaxEffectController> parallaxEffect;
};

/// The scroller of a scene that stands still.
class IONoScrollingObject : public IOScrollingObject {
 public:
  void Init() override;
  void IUpdate() override {}
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerDrag(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerUp(Vector2, int) override { return {}; }
  bool OnTap(Vector2, int) override { return false; }
  bool AutoScroll(Vector2, int) override { return false; }
};

}  // namespace zorpa
