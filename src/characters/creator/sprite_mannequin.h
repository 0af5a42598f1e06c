#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "characters/creator/creator_mannequin.h"
#include "characters/creator/mannequin_part.h"

namespace zorpa {

/// What all kinds of mannequin share: a head, a skin and head wear, and their saved form.
class SpriteMannequin : public IMannequin {
 public:
  static void Describe(engine::Schema<SpriteMannequin>& schema);

  void Init() override;
  bool ApplyWearableAsset(const WearableAsset& wearableAsset, CCItemCategoryType itemType) override;
  bool ApplyColorAsset(const WearableAsset& wearableAsset, CCItemCategoryType itemType) override;
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& ccAssetManager) override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;
  void ResetCharacter() override;

 protected:
  using Category = CCItemCategoryType;

  /// The items of a random look. Its colours follow.
  virtual void ApplyRandomItems(const CCAssetManagerBase& catalogue) = 0;
  virtual Json GetWearablesJsonData() const;
  virtual void SetWearablesJsonData(const Json& node);
  virtual Json FaceRecord() const { return faceSwitchable.Record("face"); }

  /// Any item of each category.
  void Draw(const CCAssetManagerBase& catalogue, std::initializer_list<Category> categories);
  /// Half of the time nothing.
  void DrawOrLeaveOff(const CCAssetManagerBase& catalogue, Category category);

  /// One analytics event each. A part that shows nothing sends none.
  void Report(std::string_view parameter, std::string_view value) const;
  void Report(std::string_view parameter, const MannequinPart& part) const;
  void ReportWithColor(std::string_view parameter, const MannequinPart& part) const;

  MannequinPart headWear;
  MannequinPart backHair;
  MannequinPart frontHair;
  MannequinPart eyeBallSwitchable;
  MannequinPart faceSwitchable;
  MannequinPart mouthSwitchable;
  MannequinPart noseSwitchable;
  MannequinPart eyebrowSwitchable;
  // Only the kinds that declare these in their `Describe` offer and save them.
  MannequinPart beardSwitchable;
  MannequinPart lEarSwitchable;
  MannequinPart rEarSwitchable;
  MannequinPart hornSwitchable;
  MannequinPart tailSwitchable;
  MannequinPart bodySwitchable;

 private:
  void ApplyHair(const HairAsset& hair);
  bool ApplyColor(Color color, Category category);
  void ApplySkinColor(const Json& entry);
  void TintHair(Color color);
  Json GetSkinJsonData() const;
  void SetSkinJsonData(const Json& node);

  /// The first one gives the skin colour, so it must not be a part with a colour of its own.
  std::vector<Ref<engine::SpriteRenderer>> skinRenderers;
  Color hairColor;  ///< Remembered while the hair is a style that can't be coloured.
  Color skinColor;
};

}  // namespace zorpa
