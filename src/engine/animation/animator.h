#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimationLayer;

/// Named states, each with its keyframed clip. docs/animation.md gives the form.
using AnimationStates = std::shared_ptr<const AnimationLayer>;

/// States that several templates share.
class AnimatorController final : public Asset {
 public:
  static void Describe(Schema<AnimatorController>& schema);

 private:
  friend class Animator;

  AnimationStates states;
  std::vector<AnimationStates> layers;
};

/// Plays keyframed states on its node and those below. It starts in the first state, and again
/// each time it is enabled. Calls on an inactive node are harmless, and so are unknown names.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;
  static void Describe(Schema<Animator>& schema);

  /// On the first layer that has the state. Does not restart the current one.
  void Play(std::string_view state);
  /// Plays from the beginning, even when it is the current one.
  void Restart(std::string_view state);
  /// Leads to the state that lists the trigger, or else has its name. The last one set wins.
  void SetTrigger(std::string_view trigger);

  void SetFloat(std::string_view name, float value);
  /// Layer 0 is the base; the others start with weight 0.
  void SetLayerWeight(int layer, float weight);
  /// Ends the way into each layer's state now, showing that state's own pose.
  void FinishBlends();

  /// Of the base layer; empty without states.
  std::string_view CurrentState() const;

  /// The animator phase of a step.
  static void UpdateAll();

 private:
  class Playback;

  void OnLoaded(const TemplateOrigin* origin) override;
  void OnEnabled() override;
  void OnDisabled() override;
  std::vector<AnimationStates> Layers() const;
  Playback& GetPlayback() const;

  Ref<AnimatorController> controller;
  AnimationStates states;
  std::vector<AnimationStates> layers;
  mutable std::unique_ptr<Playback> playback;
};

}  // namespace engine
