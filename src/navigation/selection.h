#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "navigation/custom_room_index.h"

namespace engine {
class RectTransform;
class Sprite;
class UiImage;
}  // namespace engine

namespace zorpa {

/// A button that shows a room, a background or a "+".
class SceneSelectionBtn : public engine::Component {
 public:
  static void Describe(engine::Schema<SceneSelectionBtn>& schema);

  /// A copy of `original` as the last child of `parent`.
  static Ref<SceneSelectionBtn> Create(Ref<SceneSelectionBtn> original, Ref<Node> parent,
                                       Ref<engine::Sprite> icon, std::function<void()> onClick);
  /// Moves the tutorial's hand onto this button and shows it.
  void PointAt(Ref<engine::RectTransform> hand) const;

  Ref<engine::UiImage> iconImage;
};

/// What the selection layouts and their popups have in common.
namespace Selection {

/// The analytics events for opening a room, and for opening anything else.
void ReportRoom(const std::string& sceneName, std::string_view slot);
void ReportCategory(std::string_view category);

/// Reports the visit, starts the switch and closes the open screen.
void OpenScene(const std::string& sceneName, const Json& config);
void OpenPremadeRoom(const SceneData& room, ThemeNames theme);
void OpenCustomRoom(const ThemeCellData& room, const SceneSelectionScriptable& theme);
/// Another selection scene, whose houses open their rooms in `slot`.
void OpenSelection(const std::string& sceneName, std::string_view slot);
void LoadCharacterCreatorScene(std::string_view category = "SelectionScreen_CharacterCreator");

Ref<engine::Sprite> PictureOf(std::string_view guid);
void RemoveChildren(Ref<Node> parent);

}  // namespace Selection

}  // namespace zorpa
