#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "entities/simple.h"
#include "props/base/passes_drags.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace zorpa {

/// The sound of one state. `loop` and `volume` count only on a prop's own audio source.
struct AudioObject {
  static void Describe(engine::Schema<AudioObject>& schema);

  std::string Key;
  bool loop = false;
  float volume = 1;
};

/// A prop that steps through its states when tapped.
class IOSimpleTap : public PassesDragsWhenStatic<IOSimple> {
 public:
  static void Describe(engine::Schema<IOSimpleTap>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// Shows the current state.
  virtual void UpdateState();
  void TapSound();
  int CurrentState() const { return currentState; }
  /// Without showing it.
  void SetCurrentState(int value) { currentState = value; }

  /// Raised with the state whenever one is shown, unless it has an entry in `tapTriggers`.
  engine::Event<int> OnTapped;

 protected:
  /// One node for each state. With none, the animator shows the states.
  std::vector<Ref<Node>> states;
  /// One for each state.
  std::vector<AudioObject> tapSounds;
  /// Plays while the state is not 0.
  Ref<engine::ParticleSystem> particleEffect;
  bool playEffectAtTapPos = false;
  bool playEffectOnEveryTap = false;
  int totalStates = 0;
  int currentState = 0;
  /// Plays the sounds in place of the room's sound manager.
  Ref<engine::AudioSource> audioS;
  bool simulateTapOnStart = true;
  /// The animator's trigger for each state; an empty one plays the state by its number.
  std::vector<std::string> tapTriggers;
  Ref<engine::Animator> animator;
};

/// A tap that runs in state 1, and washes what is held under it.
class IOWaterTap : public IOSimpleTap {
 public:
  void Init() override;
  bool IsRunning() const { return currentState == 1; }
};

/// A kitchen mixer whose states are its colours.
class IOMixerColored : public IOSimpleTap {};

/// Grows its node from nothing while a tap object is in an odd state.
class ScaleObjectActionOnTap : public engine::Component {
 public:
  static void Describe(engine::Schema<ScaleObjectActionOnTap>& schema);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void ScaleOjbectOnTap(int currentState);
  engine::Routine Scale();

  engine::Ease easingFunction = engine::Ease::Linear;
  Ref<IOSimpleTap> tappableObject;
  bool scaleUp = true;
  float scaleSpeed = 1;
  engine::RoutineHandle scaleRoutine;
};

/// A fixed prop out of which a picture pops for a moment.
class PlayPopOnTap : public IObject {
 public:
  static void Describe(engine::Schema<PlayPopOnTap>& schema);

  void Init() override { isStatic = true; }
  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  engine::Routine Pop();

  Ref<Node> scaleTransform;
  engine::RoutineHandle popRoutine;
};

}  // namespace zorpa
