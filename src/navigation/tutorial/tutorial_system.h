#pragma once

#include <memory>
#include <string>
#include <vector>

#include "navigation/tutorial/tutorial_action.h"

namespace zorpa {

class InteractiveSystem;
class IOTutorialChairWrapper;
class IOTutorialTableWrapper;
class TutorialCharacterPalette;

/// Guides the first launch without words, from the first selection scene that loads to the theme
/// list. It outlives the scenes on the way. A launch that ends early starts it over.
class TutorialSystem : public engine::Component {
 public:
  static void Describe(engine::Schema<TutorialSystem>& schema);

  /// Leaves the current step and enters `next`, which may be none.
  static void SetNextEvent(Ref<TutorialAction> next);
  /// Whether the current step is a `Step` that the player has yet to do.
  template <class Step>
  static bool Awaits() {
    const Ref<Step> step = Instance ? Instance->CurrentTutorialAction.As<Step>() : nullptr;
    return step && !step->IsPerformed;
  }

  void ToggleTutorialState(bool value) { isGameTutorialActive = value; }
  /// Of the dim panel while it shows.
  Color AlphaColor() const { return alphaColor; }

  inline static Ref<TutorialSystem> Instance;

  bool isGameTutorialActive = false;
  Ref<TutorialAction> CurrentTutorialAction;

  Ref<InteractiveSystem> iSystem;
  Ref<TutorialCreatorPalette> creatorPalette;
  Ref<TutorialCharacterPalette> characterPalette;
  /// The last of each that the player has pulled out of the build palette.
  Ref<IOTutorialTableWrapper> table;
  Ref<IOTutorialChairWrapper> chair;

  Ref<Node> handTransform;
  /// Cuts a hole in the dim panel, unless it hangs inside a sorting group.
  Ref<Node> highLightMaskTransform;
  Ref<engine::SpriteRenderer> alphaSpriteRenderer;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void OnUpdate() override;
  void CheckForTutorialEvent(const std::string& sceneName);
  void Begin();
  engine::Routine RunTutorialSequence();
  engine::Routine OpenTheRoom();
  engine::Routine BuildTheRoom();
  engine::Routine BringInACharacter();
  /// Makes a `Step` from the scene as it is now, enters it, and gives the wait for its end.
  template <class Step, class... Args>
  engine::Wait Play(std::string name, Args... args);
  static void SetTutorialStateToCompleted();
  void DeleteTutorialSystem();

  Ref<Node> handTemplate;
  Ref<Node> tutorialCompleteTemplate;
  Ref<Node> highLightMaskTemplate;
  Ref<engine::SpriteRenderer> alphaSpriteTemplate;
  Color alphaColor;

  engine::RoutineHandle sequence;
  /// All so far. Those that are done may still hear their events.
  std::vector<std::unique_ptr<TutorialAction>> steps;
};

}  // namespace zorpa
