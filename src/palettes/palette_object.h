#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entities/object.h"

namespace engine {
class ParticleSystem;
class SortingGroup;
class Sprite;
}  // namespace engine

namespace zorpa {

class CharacterDatabase;
class ISystemTab;

/// What can sit either in a page of the character palette or in a room.
class PaletteObject : public IObject {
 public:
  void Init() override;
  void OnRegistered() override;
  bool OnHandleInteractee(Ref<IObject>) override { return !inPalette; }
  bool OnObstructInteractee(Ref<IObject>) override { return !inPalette; }

  /// Its one key in the store, the placement lists and the tabs.
  const std::string& PreferredGuid() const {
    return customizedGuid.empty() ? prefabGuid : customizedGuid;
  }
  virtual void ScaleInPalette() { SetLocalScale(VECTORONE); }
  virtual void ChangeStateTo(std::string_view /*state*/) {}
  /// Goes back to the palette without being dropped on it.
  virtual void PlaceInsidePalette() {}
  /// It is about to leave the room for the palette.
  virtual void OnLeavingRoom() {}
  /// Reads what `GetSceneStateData` wrote. Without a position it stands in the middle of the view.
  virtual void PlaceInsideScene(const Json& node);
  virtual Json GetSceneStateData();
  /// Saves it in the store and destroys it.
  virtual void UnloadObject();
  /// Off while it is in the palette, which takes the pointers in its place.
  void EnableTouchCollider(bool enable);

  /// The file of a character that the player made; empty for a ready-made one.
  std::string customizedGuid;
  bool inPalette = false;
  Ref<engine::SortingGroup> SortingGroup;
};

/// Stands in a page for a character that is not loaded, or is the tile that opens the creator.
class PalettePlaceHolder : public PaletteObject {
 public:
  static constexpr std::string_view kCreatorTile = "EMPTY";

  static void Describe(engine::Schema<PalettePlaceHolder>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject>) override { return false; }
  Ref<IObject> OnPointerDown(Vector2, int) override { return {}; }
  bool OnTap(Vector2 worldPos, int pointerId) override;
  /// Goes in a puff.
  void UnloadObject() override;

  /// Empty for the creator tile, which shows its picture instead.
  Ref<PaletteObject> LoadOriginalObject(CharacterDatabase& database);

  std::string guid;

 private:
  Ref<engine::Sprite> silhouette;
  Ref<engine::ParticleSystem> poof;
};

/// The GUIDs of one category, each once, in the order shown.
class PaletteTab {
 public:
  /// False when it was there already.
  bool Add(const std::string& guid);
  void AddAll(const std::vector<std::string>& guids);
  bool Remove(const std::string& guid);
  void RemoveAll(const std::vector<std::string>& guids);

  std::vector<std::string> characters;
};

}  // namespace zorpa
