#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"

namespace zorpa {

struct CustomizableData {
  std::string prefabGuid;      ///< The shipped template that it is made from.
  std::string customizedGuid;  ///< Its own GUID, which is also its file in the store.
  Json data;
};

/// Something the player makes out of a shipped template.
class ICustomizable {
 public:
  virtual ~ICustomizable() = default;

  virtual CustomizableData GetCustomizableData() = 0;
  virtual void SetCustomizableData(const std::string& guid, const Json& node) = 0;
};

/// Keeps each of the player's creations as a file of changes to its template.
class CustomAssetManager : public engine::Component {
 public:
  /// The store keeps no state to prepare.
  void Init() {}

  static constexpr std::string_view CustomCharacterPath = "CustomCharacters/";
  static constexpr std::string_view CustomBodyWearPath = "BodyWear/";
  static constexpr std::string_view SavedLookPath = "CharacterBehaviour/";

  /// An unused name in one of those folders.
  static std::string NewGuid(std::string_view folder);
  /// One of the three folders for creations, and one plain name. GUIDs come from saved files, so
  /// no other is ever read, written or deleted.
  static bool IsCustomGuid(std::string_view guid);
  /// A failed write is logged and leaves the earlier file. False when nothing was written.
  static bool SaveCustomizable(Ref<ICustomizable> customizable);
  static void DestroyCustomizable(std::string_view customizedGuid);

  /// A fresh copy in the active scene, which the caller owns; empty at any failure.
  template <class T>
  static Ref<T> LoadCustomAsset(std::string_view guid, bool loadMannequin) {
    return engine::AssetAs<T>(Rebuild(guid, loadMannequin, [](Ref<Node> base) {
      return static_cast<bool>(engine::AssetAs<T>(base));
    }));
  }

  /// The same, handed over in a later frame.
  template <class T>
  void LoadCustomAssetAsync(std::string guid, std::function<void(Ref<T>)> onAssetLoaded) {
    Start(LoadCustomAssetCoroutine<T>(std::move(guid), std::move(onAssetLoaded)));
  }
  template <class T>
  static engine::Routine LoadCustomAssetCoroutine(std::string guid,
                                                  std::function<void(Ref<T>)> onAssetLoaded) {
    co_await engine::NextFrame();
    onAssetLoaded(LoadCustomAsset<T>(guid, false));
  }

  inline static Ref<CustomAssetManager> instance;

 protected:
  void OnCreated() override;

 private:
  static Ref<Node> Rebuild(std::string_view guid, bool loadMannequin, bool (*fits)(Ref<Node>));
};

}  // namespace zorpa
