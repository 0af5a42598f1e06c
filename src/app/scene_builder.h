#pragma once

#include <optional>
#include <string>

#include "app/scene_config.h"
#include "app/scene_stack.h"
#include "engine/scene/scene.h"

namespace zorpa {

class AnimationPalette;
class CharacterPalette;
class CreatorSystemHandler;
class GameSystemHandler;
class InteractiveSystem;
class SceneTransition;
enum class AdPlacements;

/// The builder's link to the root of the scene being shown.
struct SceneDelegate {
  static void Describe(engine::Schema<SceneDelegate>& schema);

  engine::Routine OnSceneLoaded(Json configData) const;
  engine::Routine OnSceneUnload() const;
  /// Each is empty unless it is the room's active handler.
  Ref<GameSystemHandler> gameSystem() const;
  Ref<CreatorSystemHandler> creatorSystem() const;

  std::string sceneId = "DefaultScene";
  Ref<InteractiveSystem> iSystem;
};

/// Carries out the switches that `GameManager::LoadScene` asks for. A switch always ends: what goes
/// wrong in the old or the new room is reported and left behind.
class SceneBuilder : public engine::Component {
 public:
  static void Describe(engine::Schema<SceneBuilder>& schema);

  /// Made, with the asset loader beside it, when no scene has brought one.
  static Ref<SceneBuilder> Instance();

  /// The first step runs at once, unless the previous switch is still uncovering its scene: then
  /// the request waits for that to end.
  void LoadScene(std::string sceneName, Json configData);
  /// From a request until the new scene is built and the transition starts to leave.
  static bool IsSceneLoading();
  /// From a request until the very end of its switch.
  static bool IsSwitching();
  /// It changes after a switch's first step, so that step still sees the type being left.
  static SceneType ShownType();

  /// Only in rooms and selection scenes, and never during the tutorial.
  static void ShowBannerAd(AdPlacements placement);
  static void HideBannerAd(AdPlacements placement);

  /// The `T` on the first root of `scene` that has one.
  template <class T>
  static Ref<T> FetchObjectFromScene(Ref<engine::Scene> scene) {
    if (!scene) return {};
    for (const Ref<Node>& root : scene->Roots()) {
      if (const Ref<T> found = root->GetComponent<T>()) return found;
    }
    return {};
  }

  /// Raised with the scene's name at the end of every switch.
  inline static engine::AppStatic<engine::Event<std::string>> OnNextSceneLoaded;

  SceneDelegate sceneDelegate;
  /// The config of the last finished switch; null while one runs.
  Json currentConfigData;
  /// The room's palettes, kept by its play-mode handler.
  Ref<CharacterPalette> characterPalette;
  Ref<AnimationPalette> animationPalette;

 protected:
  void OnCreated() override;

 private:
  engine::Routine RunSwitches();
  engine::Routine Switch(std::string sceneName, Json config);
  void BeginLeaving(SceneType next);
  engine::Routine ShowInterstitial(SceneType next);
  void Hush(SceneType next);
  engine::Routine ReplaceScene(std::string sceneName, Json config);
  void Arrive(SceneType left);

  inline static Ref<SceneBuilder> instance;

  Ref<Node> fakeLoadingPanel;
  Ref<SceneTransition> LoadingScreenPrefab;

  std::optional<SceneStack::Entry> request;
  engine::RoutineHandle loadingCoroutine;
  bool isLoading = false;
  SceneType shownType = SceneType::NONE;
};

}  // namespace zorpa
