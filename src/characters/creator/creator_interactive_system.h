#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/creator/creator_data_sources.h"
#include "characters/creator/creator_mannequin.h"
#include "entities/interactive_system.h"

namespace zorpa {

class Rollivant;

/// The root of the creator's scene. It shows either the grid of slots or the panel on one of them,
/// and keeps the slots' mannequins.
class CharacterCreatorInteractiveSystem : public InteractiveSystem {
 public:
  static constexpr float kTransitionSeconds = 0.6f;

  static void Describe(engine::Schema<CharacterCreatorInteractiveSystem>& schema);

  engine::Routine OnSceneLoaded(Json configData) override;
  engine::Routine OnSceneUnload() override;
  /// Saves and closes the panel, when it is open.
  bool OnBackButton() override;
  void RegisterTouchCollider(Ref<engine::Collider> collider, Ref<IObject> object) override;

  /// By slot; empty where there is no design.
  const std::vector<Ref<IMannequin>>& Mannequins() const { return mannequinsArray; }
  bool IsCreatorOpen() const { return static_cast<bool>(currOpenedCharacterSlot); }

  void OnCharacterSlotSelected(Ref<CharacterSlotCell> slot);
  /// Closes the panel, and the mannequin glides back into its slot.
  void ReverseTransition(Ref<IMannequin> mannequin);

  /// These two put another mannequin of the creator's current type on the stage: the one last tried
  /// in this slot if there is one, and a fresh one whose predecessor's files are deleted.
  Ref<IMannequin> GetNewMannequinFromCache();
  Ref<IMannequin> ResetCustomCharacter(Ref<IMannequin> mannequin);
  /// Forgets the other types that were tried in the open slot.
  void ResetCharacterCache();
  /// Replaces what the character store knows of it, so that rooms show the new look.
  void SaveCharacterState(Ref<IMannequin> mannequin);

  float characterSlotScale = 0.8f;
  float characterDisplayScale = 1.8f;
  /// Where the feet go: from a slot's top left, and from the stage.
  Vector3 characterSlotPos{2, -3.75f, -2};
  Vector3 characterDisplayPos{0.1f, 1.7f, -5};
  Ref<engine::Sprite> slotPlusSprite;
  /// Hides the mannequins whose slots have no cell just now.
  Ref<Node> characterSlotCache;

 protected:
  void OnCreated() override;
  void OnUpdate() override {}
  void OnPaused(bool paused) override;

 private:
  void SetCanvasWidth();
  engine::Routine LoadSlots();
  Ref<IMannequin> PlaceCharacter(const std::string& slotPath);
  void LoadPaletteData();

  void OnButtonClick(Ref<IMannequin> mannequin);
  Ref<IMannequin> GetNewCharacter();
  Ref<IMannequin> GetEmptyCustomCharacter(const std::string& slotId);
  void PutInOpenSlot(Ref<IMannequin> mannequin);
  void ReplaceOnStage(Ref<IMannequin> old, Ref<IMannequin> next);
  void AddCharacterToCache(Ref<IMannequin> mannequin);

  int totalCharacterSlots = 30;
  Ref<engine::RectTransform> canvasTransform;
  Ref<engine::RectTransform> creatorPanel;
  Ref<engine::RectTransform> buttonsPanel;
  Ref<CharacterCreator> characterCreator;
  Ref<Rollivant> characterScrollRect;
  Ref<Node> mannequinCache;

  std::vector<Ref<IMannequin>> mannequinsArray;
  std::map<CharacterType, Ref<IMannequin>> mannequinCacheDictionary;
  Ref<CharacterSlotCell> currOpenedCharacterSlot;
  Json characterStatesData;
  RecyclableCharacterSlotDataSource slotDataSource;
};

}  // namespace zorpa
