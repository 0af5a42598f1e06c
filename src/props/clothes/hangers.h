#pragma once

#include "entities/stack.h"

namespace zorpa {

/// A place where one thing hangs. It saves that as its "child".
class IEHanger : public IEntity {
 public:
  static void Describe(engine::Schema<IEHanger>& schema);

  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override { RestoreChild(node["child"]); }

 protected:
  virtual bool Accepts(Ref<IObject> item) const = 0;
  virtual void SetHanging(Ref<IObject> item, bool hangs) const {}
  /// The item's local position: by default, with its top edge at the hang point.
  virtual Vector3 PlaceFor(Ref<IObject> item) const;

  Vector3 hangPoint{0};

 private:
  Ref<IObject> child;
};

class IEBodywearHanger : public IEHanger {
 public:
  void Init() override { id = ID::BODYWEAR_HANGER; }

 protected:
  bool Accepts(Ref<IObject> item) const override;
  void SetHanging(Ref<IObject> item, bool hangs) const override;
};

class IEHeadWearHanger : public IEHanger {
 public:
  void Init() override { id = ID::HEADWEAR_HANGER; }

 protected:
  bool Accepts(Ref<IObject> item) const override;
  Vector3 PlaceFor(Ref<IObject>) const override { return hangPoint; }
};

class IETowelHanger : public IEHanger {
 public:
  void Init() override { id = ID::TOWELHANGER; }

 protected:
  bool Accepts(Ref<IObject> item) const override;
  void SetHanging(Ref<IObject> item, bool hangs) const override;
};

/// A loose coat hanger, which does nothing but move.
class IOHanger : public IObject {};

/// Lies folded and stacks, and falls open while it is carried or hung up.
class IOTowel : public IOStack {
 public:
  static void Describe(engine::Schema<IOTowel>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnSelected() override;
  void OnReleased() override;

  void HangTowel();
  void RemoveFromHanger() { isHanged = false; }

 private:
  void Unfold();
  void Show(Ref<engine::Sprite> sprite);

  Ref<engine::SpriteRenderer> towelRenderer;
  Ref<engine::Sprite> openStateSprite;

  Ref<engine::Sprite> foldedSprite;
  bool isHanged = false;
};

}  // namespace zorpa
