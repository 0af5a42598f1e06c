#pragma once

#include <string>

#include "app/scene_config.h"
#include "engine/ui/pointer.h"
#include "navigation/tap_target.h"

namespace engine {
class RectTransform;
}

namespace zorpa {

/// A door to another room of the same save slot. It builds ids as `SceneSelectionItem` does, so it
/// has no place in a room of the theme list.
class LoadSceneOnTap : public TapTarget {
 public:
  static void Describe(engine::Schema<LoadSceneOnTap>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;

 protected:
  /// It takes no part in drops.
  void OnCreated() override {}

 private:
  IslandNames islandName = IslandNames::None;
  TownNames townName = TownNames::Dwelloro;
  std::string sceneId;  ///< For analytics only.
  /// Where the back button leads afterwards.
  std::string levelSelectionName = "LevelSelectionScene";
};

/// A poster that opens a ready-made room, and swells while it is pressed.
class NewContentButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  static void Describe(engine::Schema<NewContentButton>& schema);

  void OnTap();
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Resize(Vector2 size) const;

  Ref<engine::RectTransform> rectTransform;
  std::string sceneName;
  std::string levelSelectionName;  ///< Where the back button leads afterwards.
  IslandNames islandName = IslandNames::None;
  TownNames townNames = TownNames::Dwelloro;
};

/// Opens one fixed room. Whoever stands on its child surface leaves this room for the portal's
/// list.
class Portal : public TapTarget {
 public:
  static void Describe(engine::Schema<Portal>& schema);

  void Init() override { id = ID::PORTAL; }
  void OpenRandomScene();

 private:
  void SaveTeleporter() const;

  std::string sceneName;
  std::string sceneID;
  IslandNames islanName = IslandNames::None;
  std::string bundleName = "Bundle_1";
};

/// These two take a tap and do nothing.
class IONextScene : public TapTarget {
 public:
  bool OnTap(Vector2, int) override { return true; }
};
class IOPreviousScene : public TapTarget {
 public:
  bool OnTap(Vector2, int) override { return true; }
};

}  // namespace zorpa
