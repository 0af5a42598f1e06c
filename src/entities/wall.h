#pragma once

#include <vector>

#include "entities/object.h"

namespace zorpa {

class IETableTop;

/// The back wall. Pictures stay on it; all else falls until something takes it, or to the floor.
class IEWall : public IEntity {
 public:
  static void Describe(engine::Schema<IEWall>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// Lets the object fall. Always true.
  virtual bool HandleGroundBelow(Ref<IObject> interactee);

 protected:
  /// The z of what stands at the foot of the wall.
  float FootZ() const { return Position().z - depth; }

  /// The main collider's size, centred on the node.
  float width = 50;
  float height = 50;
  float depth = 50;
};

/// A wall on which nothing hangs, such as the open sky.
class IEWallOnly : public IEWall {
 public:
  bool OnHandleInteractee(Ref<IObject> interactee) override;
};

/// A wall of a kind of its own, which only small things heed.
class IEObstructWall : public IEWall {
 public:
  void Init() override;
};

/// The space under a table. It also saves the table tops below its node.
class IETable : public IEWall {
 public:
  static void Describe(engine::Schema<IETable>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

 protected:
  /// Objects dropped lower than this, less half a unit, above the node fall under the table.
  float tableHalf = 0;

 private:
  std::vector<Ref<IETableTop>> OwnTops() const;
};

enum class WallDirection { LEFTFACING, RIGHTFACING, FRONTFACING };

/// A wall seen at a slant, whose foot is a sloping line.
class SideWall : public IEntity {
 public:
  static void Describe(engine::Schema<SideWall>& schema);

  void Init() override { id = ID::WALL; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// The line's height above the wall's bottom.
  float GetYOnSideWall(float x) const;

 protected:
  WallDirection wallDirection = WallDirection::LEFTFACING;
  /// The line's ends in the world. The first is level with the wall's bottom.
  Vector2 point1{0};
  Vector2 point2{0};
  bool isExtremeLeftWall = false;
  bool isExtremeRightWall = false;
};

/// A wall between two parts of a room, which pushes things to the side they are on.
class IEWallPartition : public IEntity {
 public:
  static void Describe(engine::Schema<IEWallPartition>& schema);

  void Init() override { id = ID::WALL; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// How far the slanted foot has run sideways at a height.
  float GetXOnSideWall(float bottom) const;

  /// The ends of the slanted foot, in the world.
  Vector2 point1{0};
  Vector2 point2{0};

 protected:
  WallDirection wallDirection = WallDirection::LEFTFACING;
  Ref<IEWallPartition> leftPartition;
  Ref<IEWallPartition> rightPartition;

 private:
  static void OnCharacterMoved(Ref<IObject> object) { object->ReleaseAgain(); }
  bool ReachesNeighbour(Ref<IObject> object, float push, bool onRight) const;
  void StandBesideFoot(Ref<IObject> object, bool onRight) const;
};

/// An area where no furniture may stand: it is pushed out through the nearest open side.
class IEObstructArea : public IEntity {
 public:
  static void Describe(engine::Schema<IEObstructArea>& schema);

  void Init() override { id = ID::OBSTRUCTAREA; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// Where the object is pushed to.
  Vector3 Distance(Ref<IObject> interactee) const;

 protected:
  bool handleLeft = false;
  bool handleRight = false;
  bool handleTop = false;
  bool handleBottom = false;

 private:
  static void OnInteracteeMove(Ref<IObject> object) { object->ReleaseAgain(); }
};

/// A wall in front of other things: a finger on it pans the camera instead of reaching them.
class IOObstructTouchWall : public IObject {
 public:
  static void Describe(engine::Schema<IOObstructTouchWall>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;

 protected:
  /// Its touch collider waits for the size that `Init` sets.
  void OnCreated() override {}

  float width = 5;
  float height = 5;
  float depth = 1;
};

}  // namespace zorpa
