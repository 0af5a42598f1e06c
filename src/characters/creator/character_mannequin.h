#pragma once

#include <array>

#include "characters/creator/sprite_mannequin.h"

namespace zorpa {

/// A person who stands and dresses. Its clothes are saved in a file of their own.
class CharacterMannequin : public SpriteMannequin {
 public:
  static void Describe(engine::Schema<CharacterMannequin>& schema);

  bool ApplyWearableAsset(const WearableAsset& wearableAsset, CCItemCategoryType itemType) override;
  void SetMannequinData(const CCAssetManagerBase& ccAssetManager) override;
  /// Also writes the file of its clothes.
  CustomizableData GetCustomizableData() override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;

 protected:
  void ApplyRandomItems(const CCAssetManagerBase& catalogue) override;
  Json GetWearablesJsonData() const override;
  void SetWearablesJsonData(const Json& node) override;

 private:
  /// A piece of clothing, and its key in the body-wear file.
  struct Piece {
    std::string_view key;
    MannequinPart CharacterMannequin::*part;
  };
  static const std::array<Piece, 7> kPieces;

  /// Each takes any item that has the pieces.
  template <class Item>
  void WearTop(const Item& item);
  template <class Item>
  void WearTrousers(const Item& item);
  void WearSkirt(const DrapeAsset& skirt);
  void WearDress(const DressUpAsset& dress);
  void WearShoes(const FootWearAsset& shoes);
  /// An empty GUID changes nothing.
  void WearPiece(std::string_view key, std::string_view guid);

  void ApplyFootWear(const Json& entry);
  void ApplyBodyWear(const Json& entry);
  void SaveCustomBodyWear();
  const std::string& BodyWearPreferredGuid() const;
  Json& BodyWearCustomizedData();

  MannequinPart rHandSwitchable;
  MannequinPart lHandSwitchable;
  MannequinPart shirtSwitchable;
  MannequinPart lowerBodySwitchable;
  MannequinPart drapeSwitchable;
  MannequinPart rLegSwitchable;
  MannequinPart lLegSwitchable;
  MannequinPart lShoe;
  MannequinPart rShoe;
  MannequinPart eyeWear;

  std::string footWearGuid;
  std::string bodyWearParameterValue;  ///< The name of the last dress chosen, for analytics.
  std::string bodyWearTemplateGuid;
  std::string bodyWearCustomizedGuid;  ///< Empty until the clothes have a file.
  Json bodyWearCustomizedData;
};

/// Dresses like a person, and has ears, a horn, a tail and a face with a colour of its own.
class AnimalMannequin : public CharacterMannequin {
 public:
  static void Describe(engine::Schema<AnimalMannequin>& schema);

  bool ApplyColorAsset(const WearableAsset& wearableAsset, CCItemCategoryType itemType) override;

 protected:
  void ApplyRandomItems(const CCAssetManagerBase& catalogue) override;
  Json FaceRecord() const override { return faceSwitchable.ColoredRecord("face"); }
};

}  // namespace zorpa
