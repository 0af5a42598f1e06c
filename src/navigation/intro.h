#pragma once

#include "common/vocabulary.h"

namespace engine {
class Text;
class VideoPlayer;
}  // namespace engine

namespace zorpa {

/// The first scene: a short clip, then the intro.
class SplashScreen : public engine::Component {
 public:
  static void Describe(engine::Schema<SplashScreen>& schema);

 protected:
  void OnStarted() override;

 private:
  void OnUpdate() override;
  void EndReached();
  engine::Routine LoadSceneAsync();

  Ref<engine::VideoPlayer> vp;
  Ref<Node> loadingPanel;
  bool exit = false;  ///< Quits the app at once.
};

/// A first scene without a clip: a still, then the intro.
class SplashScreenLegacy : public engine::Component {
 public:
  static void Describe(engine::Schema<SplashScreenLegacy>& schema);

 protected:
  void OnStarted() override;

 private:
  float loadingDelay = 0;  ///< Seconds.
};

/// Plays the intro once ad consent is settled, then goes to the home screen, or on the very first
/// launch to the tutorial.
class SkipVideo : public engine::Component {
 public:
  static void Describe(engine::Schema<SkipVideo>& schema);

  /// Hands over, once.
  void NextLevel();

 protected:
  void OnStarted() override;

 private:
  void PlayIntroVideo();
  engine::Routine PlayIntroVideoRoutine();
  void EndReached();
  engine::Routine LoadTutorialScene();

  Ref<engine::VideoPlayer> vp;
  Ref<engine::Text> skipText;
  Ref<Node> skipButton;
  Ref<Node> zorpaLoading;

  bool hasHandedOver = false;
};

}  // namespace zorpa
