#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// What a finger, or the left mouse button, did.
struct Touch {
  enum class Phase { Down, Move, Up };

  Phase phase;
  int id;            ///< From 0 to `Input::kMaxTouches` - 1; the lowest free one at its `Down`.
  Vector2 position;  ///< Screen pixels, y up.
};

/// What the window, or scripted play, has delivered for this step.
namespace Input {

inline constexpr int kMaxTouches = 10;
/// These stand for their keys in typed text.
inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\n';

/// In their order, with a finger's run of moves merged into its last.
std::span<const Touch> Touches();
/// The back key (Esc) went down.
bool BackPressed();
/// UTF-8.
const std::string& TypedText();

// These arrive with the next step.
void SendTouch(Touch touch);
void SendBack();
void SendText(std::string_view text);

void BeginStep();

}  // namespace Input
}  // namespace engine
