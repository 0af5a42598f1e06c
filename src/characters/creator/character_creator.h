#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/creator/creator_data_sources.h"
#include "characters/creator/creator_mannequin.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

class Rollivant;

/// The creator's panel: the lists of types, categories, items and colours, and the buttons. Every
/// choice goes at once to the mannequin on the stage.
class CharacterCreator : public engine::Component {
 public:
  static void Describe(engine::Schema<CharacterCreator>& schema);

  void Init(Ref<CharacterCreatorInteractiveSystem> system);
  /// It glides onto the stage.
  void SetCharacter(Ref<IMannequin> mannequin);
  /// Stays set after the panel has closed.
  Ref<IMannequin> Character() const { return character; }

  Ref<CCAssetManagerBase> GetAssetManager(CharacterType type) const;
  Ref<CCAssetManagerBase> CurrentAssetManager() const { return currentAssetManager; }
  /// Shows that type's categories, and the type chooser.
  void UpdateCategoryData(CharacterType type);

  // The cells
  void OnCharacterTypeCategorySelected();
  void OnCharacterTypeItemClick(CharacterType type);
  void OnCategorySelected(const ItemCategory& category);
  void OnCCItemClick(const WearableAsset& item);
  void OnColorItemClick(const WearableAsset& color);

  // The buttons
  void ApplyRandomAssets();
  /// Asks first; `Reset` is the answer yes.
  void OnReset();
  void Reset();
  /// Saves and closes the panel. Ignored while the panel closes and during a reset.
  void GreenButtonClicked();
  /// Saves and goes back.
  void UIScreenCallBack();
  void PlaySoundOnButtonPress(const std::string& clip);

  void SaveData();

  /// How the background of each kind of cell shows whether it is the chosen one.
  void DrawCategory(Ref<engine::UiImage> background, bool isSelected) const;
  void DrawItem(Ref<engine::UiImage> background, bool isSelected) const;
  void DrawColor(Ref<engine::UiImage> background, bool isSelected) const;
  static void ReportButton(std::string_view name);

 private:
  struct GridShape;

  /// A sliding panel can still be touched, but what it changed then would never be saved.
  bool IsEditing() const;
  void UpdateCategoryData(Ref<CCAssetManagerBase> catalogue);
  void ShowInGrid(const GridShape& shape, Ref<Node> cellTemplate, Ref<IRollivantDataSource> source);
  void ShowColorPanel(bool isShown);
  engine::Routine ResetRoutine();
  void Play(std::string_view sound) const;

  std::vector<Ref<CCAssetManagerBase>> characterAssetManagerList;
  Ref<Rollivant> itemScrollRect;
  Ref<Rollivant> colorScrollRect;
  Ref<RecyclableCCCategoryDataSource> categoryDataSource;
  Ref<engine::RectTransform> colorPanel;
  float colorPanelHideX = -7.86f;
  float colorPanelShowX = -9;
  Ref<Node> characterTypeItemTemplate;
  Ref<Node> selectedCharacter;  ///< The stage.
  Ref<engine::ParticleSystem> poofEffect;

  Ref<engine::Sprite> selectColorSprite;
  Color selectCategoryColor;
  Color unselectCategoryColor;
  Ref<engine::Sprite> selectCategorySprite;
  Ref<engine::Sprite> unselectCategorySprite;
  Color selectItemColor;
  Color unselectItemColor;
  std::string categoryClickAudio = "build subcategory click";
  std::string itemClickAudio = "build category click";
  std::string characterSaveAudio = "play mode toggle";

  Ref<CharacterCreatorInteractiveSystem> iSystem;
  Ref<IMannequin> character;
  CCItemCategoryType currCcItemCategory = CCItemCategoryType::None;
  Ref<CCAssetManagerBase> currentAssetManager;
  RecyclableWearableAssetDataSource recyclableWearableAssetData;
  RecyclableWearableAssetDataSource recyclableColorAssetData;
  RecyclableCharacterTypeDataSource recyclableCharacterTypeDataSource;
  engine::RoutineHandle resetRoutine;
};

}  // namespace zorpa
