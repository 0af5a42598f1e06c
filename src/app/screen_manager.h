#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data_asset.h"
#include "app/ui_screen.h"

namespace zorpa {

struct ScreenTuple {
  static void Describe(engine::Schema<ScreenTuple>& schema);

  std::string name;
  std::string guid;
};

/// The registry of screens, and which of them is open.
///
///     ScreenManager::SetScreen(ScreenManager::LoadScreen("GameUpdate"));
class ScreenManager : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<ScreenManager>& schema);

  /// Screens become children of `canvas`.
  void Init(Ref<Node> canvas);

  /// Makes a screen behind the overlay's buttons, without making it current. Empty for a name that
  /// is not registered.
  static Ref<UIScreen> LoadScreen(std::string_view name);
  /// The variant of a screen that the preference "landing_page" chooses.
  static Ref<UIScreen> LoadRemoteConfigScreen(std::string_view name);
  /// An empty handle closes the open screen.
  static void SetScreen(Ref<UIScreen> nextScreen);
  static Ref<UIScreen> CurrentScreen();

  /// True when the open screen used up the press.
  static bool OnBack();
  void UIUpdate();

 private:
  static ScreenManager& InUse();

  inline static Ref<ScreenManager> instance;

  std::vector<ScreenTuple> screens;
  Ref<Node> _canvas;
  Ref<UIScreen> currentScreen;
  bool FirstScreenLoaded = false;
};

}  // namespace zorpa
