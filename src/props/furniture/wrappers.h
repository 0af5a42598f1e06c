#pragma once

#include <string>
#include <vector>

#include "entities/simple.h"

namespace zorpa {

/// A piece of furniture: one object to move in build mode, and only its parts in play mode. The
/// parts are its direct children, and their records go by their order.
class IOWrapper : public IObject {
 public:
  static void Describe(engine::Schema<IOWrapper>& schema);

  void Init() override;
  void InitInCreateMode() override;
  void InitInPlayMode() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;
  void OnMoved(Vector2 moveVector) override;
  void OnReleased() override;

  /// In build mode, only the parts that hold things keep working.
  void InitIEntityForCreateMode(Ref<IEntity> entity);

  bool staticInCreator = false;
  /// It may stand on a table or a shelf.
  bool handleByTable = false;
  std::vector<Ref<IEntity>> entities;

 protected:
  bool IsFixed() const { return isPlayMode || staticInCreator; }

  bool isPlayMode = false;

 private:
  void FinishFall();
};

/// Furniture that hangs from the ceiling, and slides along it.
class IOCeilingMountWrapper : public IOWrapper {
 public:
  void Init() override;
  Vector3 PositionAfterSettingBottom(float bottomInWorld, float scale = 1) const override;
  Vector3 PositionAfterSettingTop(float topInWorld, float scale = 1) const override;
  Vector3 OnPositionUpdate(Vector3 newPosition) override;

 private:
  Vector3 PositionOfCentreAt(float y) const;
  float HalfHeight() const { return interacteeColliderHeight / (2 * LocalScale().y); }

  float halfCamSize = 0;
  float interacteeColliderHeight = 0;
};

/// A movable prop with parts of its own, such as a trolley with a tray.
class IOSimpleAdvanced : public IOSimple {
 public:
  static void Describe(engine::Schema<IOSimpleAdvanced>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  /// It may stand on a table or a shelf.
  bool isHandleByTable = false;
  std::vector<Ref<IEntity>> iEntityChildren;
};

/// An unseen area that swallows taps and lets drags through.
class IOObstructTapInput : public IObject {
 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerDrag(Vector2, int) override { return {}; }
  Ref<IObject> OnPointerUp(Vector2, int) override { return {}; }
  bool OnTap(Vector2, int) override { return true; }
};

/// Calls an action on its node and those above whenever it is shown or hidden.
class NotifyOnTap : public IObject {
 public:
  static void Describe(engine::Schema<NotifyOnTap>& schema);

  std::string Callback_Function;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace zorpa
