#pragma once

#include <string>

#include "common/vocabulary.h"

namespace engine {
class Animator;
class AudioSource;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace zorpa {

/// Runs the home screen, from its play button.
class HomeScreenPlayBtn : public engine::Component {
 public:
  static void Describe(engine::Schema<HomeScreenPlayBtn>& schema);

  void StartGame();
  /// A button of the settings panel. An unknown command does nothing.
  void OnButtonClick(std::string command);
  void ToggleSound();
  void LoadFeedBackPanel();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  engine::Routine Greet();
  void AnimatePlayButton();
  engine::Routine OutTransition();
  void InitMoreApps() const;
  void OpenSettings() const;
  void CloseSettings() const;
  void ResetZorpaWorld() const;
  void UpdateSoundButtons() const;

  inline static engine::AppStatic<bool> firstTimeVisited;

  std::string sceneName = "LevelSelectionScene";
  Ref<Node> playButton;
  Ref<Node> settingsButtons;
  Ref<engine::Text> resetGameText;
  Ref<engine::Text> privacyPolicyText;
  Ref<engine::AudioSource> audioSource;  ///< Optional.
  Ref<engine::Animator> animator;
  Ref<engine::UiImage> musicButton;
  Ref<engine::Sprite> musicOnSprite;
  Ref<engine::Sprite> musicOffSprite;
  /// The promotion strip's row and its canvas.
  Ref<Node> content_scroll;
  Ref<Node> contentCanvas;

  Ref<engine::Animator> settingAnim;
};

}  // namespace zorpa
