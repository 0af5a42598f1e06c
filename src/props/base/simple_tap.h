#pragma once

#include <map>
#include <string>
#include <vector>

#include "entities/simple.h"
#include "props/base/passes_drags.h"

namespace engine {
class Animator;
class AudioClip;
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

 private:
  void AddClips();

  std::map<std::string, Ref<engine::AudioClip>> tapClips;  ///< For `audioS`, by key.
};

/// A tap that runs in state 1, and washes what is held under it.
class IOWaterTap : public IOSimpleTap {
 public:
  void Init() override;
  bool IsRunning() const { return currentState == 1; }
};

/// A kitchen mixer whose states are its colours.
class IOMixerColored : public IOSimpleTap {};

}  // namespace zorpa
