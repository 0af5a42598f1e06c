#pragma once

#include <string>

#include "app/custom_asset_manager.h"
#include "entities/stack.h"

namespace zorpa {

class Mannequin;

/// A whole outfit. It lies folded, unfolds while it is carried or hangs, and while it is worn it is
/// hidden inside the character, which shows its pieces.
class BodyWear : public IOStack, public ICustomizable {
 public:
  static void Describe(engine::Schema<BodyWear>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;
  void OnSelected() override;
  void OnReleased() override;
  /// A designed outfit is saved under its own GUID.
  Json ToJSON(Json node) override;

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;
  /// Changes the piece that its file keeps under `key`, and gives its sprite. An empty GUID and an
  /// unknown key change nothing.
  Ref<engine::Sprite> UpdateSprite(std::string_view key, std::string_view guid);

  void HangBodyWear();
  void RemoveFromHanger() { isHanged = false; }
  bool IsHanged() const { return isHanged; }
  const std::string& CustomizedGuid() const { return customizedGuid; }
  const std::string& PrefferedGuid() const {
    return customizedGuid.empty() ? prefabGuid : customizedGuid;
  }
  Json& CustomizedData();

  bool isPregnantCloth = false;
  Ref<engine::Sprite> folded;
  Ref<engine::Sprite> rightHand;
  Ref<engine::Sprite> leftHand;
  Ref<engine::Sprite> shirt;
  Ref<engine::Sprite> lower;
  Ref<engine::Sprite> drape;
  Ref<engine::Sprite> rightLeg;
  Ref<engine::Sprite> leftLeg;

 private:
  Ref<engine::Sprite> ApplySprite(std::string_view guid, std::string_view key,
                                  Ref<engine::Sprite>& target);
  void Unfold();
  void Fold();

  Ref<engine::SpriteRenderer> renderer;
  std::string characterHandleAudio = "sfx_wearableAttached";
  Ref<engine::BoxCollider> mannequinCollider;  ///< Where it can be touched while unfolded.

  Ref<Mannequin> mannequin;
  bool isHanged = false;
  std::string customizedGuid;
  Json customizedData;
};

}  // namespace zorpa
