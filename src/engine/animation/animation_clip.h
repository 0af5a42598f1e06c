#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace engine {

/// Content spells these with a small first letter.
enum class AnimatedProperty {
  Position,
  X,
  Y,
  Move,
  Rotation,
  Turn,
  Scale,
  Color,
  Alpha,
  Size,
  Sprite,
  Active,
};

/// The value of any property.
struct AnimatedValue {
  bool operator==(const AnimatedValue&) const = default;

  Vector4 numbers{0};
  Ref<Sprite> sprite;
};

/// One property of one node.
struct AnimatedSlot {
  /// Whether the node is there, with a component that has the property.
  bool Exists() const;
  /// It jumps from key to key.
  bool IsStepped() const;
  AnimatedValue Read() const;
  /// `previous` is what was written before: a move adds only the difference.
  void Write(const AnimatedValue& value, const AnimatedValue& previous) const;
  bool operator==(const AnimatedSlot&) const = default;

  Ref<Node> node;
  AnimatedProperty property;
};

struct AnimationTrack {
  AnimatedSlot SlotUnder(Node& root) const;
  AnimatedValue Evaluate(float time) const;

  std::string path;
  AnimatedProperty property;
  Keyframes<Vector4> keyframes;
  std::vector<Ref<Sprite>> sprites;  ///< One for each key of a sprite track.
};

struct AnimationEvent {
  float time = 0;
  std::string action;
  Json argument;
};

/// A clip and how it is entered and left.
struct AnimationState {
  std::string name;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  std::vector<std::string> triggers;
  std::string next;
  std::string offset;
  float length = 0;
  float blend = 0.12f;
  Ease ease = Ease::OutQuad;
  bool loop = false;
};

struct AnimationLayer {
  /// Null when there is none.
  const AnimationState* Find(std::string_view name) const;
  const AnimationState* FindByTrigger(std::string_view trigger) const;

  std::vector<AnimationState> states;  ///< Never empty.
};

void ReadContent(AnimationStates& states, const Json& json, const Reader& reader);

}  // namespace engine
