#pragma once

#include <string_view>
#include <vector>

#include "palettes/palette_object.h"

namespace zorpa {

/// The characters that stand in one room, each with its place. A character is in one list at most.
class ISystemTab : public engine::Object {
 public:
  static constexpr std::string_view SYSTEM_TABS_FILE = "SystemTabs.json";
  /// The id of the list in which travellers wait between two rooms.
  static constexpr std::string_view kPortal = "Portal";

  explicit ISystemTab(const Json& data = {});

  /// Replaces every list by those in the file, which empties all `Ref`s to the old ones.
  static void Init();
  static void SaveAll();
  /// Made when missing. An empty id gives a fresh list that is not among the others, is never
  /// saved, and lasts until the next such list is asked for.
  static Ref<ISystemTab> GetSystemTab(std::string_view sceneId);
  static Ref<ISystemTab> GetSystemTab(Ref<InteractiveSystem> iSystem);
  /// Also takes the object out of the list that it was in. Either does nothing without a list.
  static void AddObjectTo(Ref<PaletteObject> paletteObject, Ref<ISystemTab> newTab);
  static void RemoveObjectFrom(Ref<PaletteObject> paletteObject, Ref<ISystemTab> newTab);

  /// Lists here, side by side in the middle of the view, whoever waits in the portal's list: the
  /// room that opens after a portal is the one behind it. Not for a list that is never saved.
  void TakeInTravellers();
  /// Brings the listed characters into the room. An unknown one is skipped, and stays listed.
  std::vector<Ref<PaletteObject>> ApplyPlacement();
  void SaveObjectData(Ref<PaletteObject> paletteObject);

  Ref<InteractiveSystem> ISystem;
  Json characters;  ///< Placement records by GUID.
  Json portalObj;   ///< Saved only for the portal's list.
};

}  // namespace zorpa
