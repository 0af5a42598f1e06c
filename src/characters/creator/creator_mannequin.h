#pragma once

#include <string>

#include "app/custom_asset_manager.h"
#include "characters/creator/character_asset_manager.h"

namespace zorpa {

/// The figure on which a character is designed. It takes no input and does not move by itself.
class IMannequin : public engine::Component, public ICustomizable {
 public:
  static void Describe(engine::Schema<IMannequin>& schema);

  /// Comes last, when the look is in place.
  virtual void Init() {}
  /// These two answer whether this kind of figure has such a category.
  virtual bool ApplyWearableAsset(const WearableAsset& wearableAsset,
                                  CCItemCategoryType itemType) = 0;
  virtual bool ApplyColorAsset(const WearableAsset& wearableAsset, CCItemCategoryType itemType) = 0;
  /// Makes its colours the ones that the item cells are tinted with.
  virtual void UpdateWearableAssetColor() = 0;
  virtual void ApplyRandomAssets(const CCAssetManagerBase& ccAssetManager) = 0;
  /// Learns which templates its saved files name, where it knows none yet: a design keeps those
  /// that it was made on, because what it leaves alone comes from them.
  virtual void SetMannequinData(const CCAssetManagerBase& ccAssetManager);
  /// Deletes its saved files. The figure stays as it is.
  virtual void ResetCharacter() = 0;
  virtual void SendAnalyticsEvents() = 0;

  /// Where its root must be for its feet to stand at `newPosition` when it has that scale.
  Vector3 PositionAfterSettingOffset(Vector3 newPosition, float scaleFactor) const;
  /// Stands there at once, or in the given seconds. Both are in its parent's space.
  void StandAt(Vector3 feet, float scale);
  void GlideTo(Vector3 feet, float scale, float moveSeconds, float scaleSeconds);

  const std::string& PreferredGuid() const {
    return CustomizedGuid.empty() ? templateGuid : CustomizedGuid;
  }

  CharacterType characterType = CharacterType::None;
  /// Its file in the store, which is also its GUID in rooms.
  std::string CustomizedGuid;

 protected:
  std::string mannequinGuid;
  std::string templateGuid;  ///< What the design becomes in rooms.

 private:
  Rect bounds;
};

}  // namespace zorpa
