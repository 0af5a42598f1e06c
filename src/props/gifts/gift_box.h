#pragma once

#include <string>
#include <vector>
#include "engine/animation/particle_system.h"
#include "entities/loose_holder.h"
#include "entities/simple.h"

namespace zorpa {

/// A wrapped present. At a tap it shakes, swells and pops, and leaves one of its gifts behind.
class IOGiftBox : public IOSimple {
 public:
  static void Describe(engine::Schema<IOGiftBox>& schema);

  void Init() override;
  /// Adds "itemData" and "giftGuids". A record without the list keeps the template's.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// Adds a template to those that it may turn into.
  void PackGift(std::string giftGuid) { giftGuids.push_back(std::move(giftGuid)); }
  /// Keeps the item's record for the gift to read.
  void SetItemNode(Ref<IObject> item) { giftItemNode = item->ToJSON({}); }

 private:
  engine::Routine Open();
  void ReleaseGift();

  Ref<engine::SpriteRenderer> packet;
  Ref<engine::ParticleSystem> vfxPoof;  ///< A template.
  std::vector<std::string> giftGuids;
  std::string sfxGitOpen = "sfx_gift open";

  Json giftItemNode;
  engine::RoutineHandle opening;
};

/// A table that wraps up whatever is put on it.
class IOPackingArea : public IEntity, public ILooseHolder {
 public:
  static void Describe(engine::Schema<IOPackingArea>& schema);

  void Init() override { id = ID::GIFTPACKINGAREA; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;

 private:
  float SurfaceY() const { return Position().y + restPoint.y; }
  void EntityPlaced(Ref<IObject> object);
  void Pack(Ref<IObject> object);

  std::vector<Ref<IOGiftBox>> giftBoxes;
  Ref<engine::ParticleSystem> vfxPoof;
  Vector3 restPoint{0};  ///< The height and the depth at which things rest, from its position.
  std::string packSound = "sfx_santa gift";
};

}  // namespace zorpa
