#pragma once

#include "characters/mannequin.h"
#include "entities/simple.h"

namespace zorpa {

class CharacterBase;
class FootWear;

/// One slot of what a character wears. A record only chooses the item; `Init` puts it on.
class WearableHandler {
 public:
  virtual ~WearableHandler() = default;

  /// `{"guid": …}`, with "none" for an empty slot.
  virtual Json ToJSON() const;
  /// A record without a GUID changes nothing.
  void FromJSON(const Json& node);

  /// What is worn, or before `Init` the template chosen.
  Ref<IOSimple> current;

 protected:
  /// Empties the slot and gives the chosen item as an object in the wearer's room, under `place`.
  /// Empty when there is none or it is no `T`.
  template <class T>
  Ref<T> TakeChosen(Ref<Node> place);
  void Hide(Ref<IOSimple> item);
  void TakeOffHidden();

  Ref<CharacterBase> character;
};

/// The slot of an `Item` that stays in sight at an anchor, and can be pulled off again.
template <class Item>
class AnchoredHandler : public WearableHandler {
 public:
  static void Describe(engine::Schema<AnchoredHandler>& schema);

  void Init(Ref<CharacterBase> wearer);
  /// The item that it replaces falls at the wearer's feet.
  bool Apply(Ref<Item> item);
  void OnRemoveExternally(Ref<IEntity> item);

 private:
  /// Gives the item its place and drawing order, and shows nothing itself.
  Ref<engine::SpriteRenderer> anchor;
};

using HeadWearHandler = AnchoredHandler<class HeadWear>;
using EyeWearHandler = AnchoredHandler<class EyeWear>;
using PacifierHandler = AnchoredHandler<class IOPacifier>;

class FootWearHandler : public WearableHandler {
 public:
  static void Describe(engine::Schema<FootWearHandler>& schema);

  void Init(Ref<CharacterBase> wearer);
  bool Apply(Ref<FootWear> footWear, bool destroyCurrent);

 private:
  Ref<engine::SpriteRenderer> RFoot;
  Ref<engine::SpriteRenderer> LFoot;
};

/// Never empty after `Init`: without a choice the character wears its underclothes.
class BodyWearHandler : public WearableHandler {
 public:
  static void Describe(engine::Schema<BodyWearHandler>& schema);

  Json ToJSON() const override;
  void Init(Ref<CharacterBase> wearer);
  bool Apply(Ref<BodyWear> bodyWear, bool playVfx);

 private:
  void PlaySwitchEffect() const;

  OutfitRenderers pieces;
};

/// A character's four slots, and the "wearables" of its record.
struct WearablesData {
  static void Describe(engine::Schema<WearablesData>& schema);

  void UpdateHandlers(Ref<CharacterBase> character);
  Json ToJSON() const;
  void FromJSON(const Json& node);

  HeadWearHandler headWearHandler;
  EyeWearHandler eyeWearHandler;
  BodyWearHandler bodyWearHandler;
  FootWearHandler footWearHandler;
};

/// A baby's two.
struct NewBornBabyWearablesData {
  static void Describe(engine::Schema<NewBornBabyWearablesData>& schema);

  void UpdateHandlers(Ref<CharacterBase> baby);
  Json ToJSON() const;
  void FromJSON(const Json& node);

  HeadWearHandler headWearHandler;
  PacifierHandler pacifierHandler;
};

}  // namespace zorpa
