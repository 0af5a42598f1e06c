/*
 * Buffers input in two records: the Send functions fill the next step's while readers see the
 * current one, and BeginStep moves one into the other, so nothing changes in the middle of a step.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/app_static.h"

namespace engine::Input {
namespace {

struct StepInput {
  std::vector<Touch> touches;
  bool back = false;
  std::string text;
};
AppStatic<StepInput> current;
AppStatic<StepInput> next;

}  // namespace

std::span<const Touch> Touches() { return current->touches; }

bool BackPressed() { return current->back; }

const std::string& TypedText() { return current->text; }

void SendTouch(Touch touch) {
  std::vector<Touch>& touches = next->touches;
  const auto last = std::find_if(touches.rbegin(), touches.rend(),
                                 [&](const Touch& earlier) { return earlier.id == touch.id; });
  // Only a Move right after the same finger's Move is merged, so Down, Move, Up stays three
  // entries.
  if (touch.phase == Touch::Phase::Move && last != touches.rend() && last->phase == touch.phase) {
    *last = touch;
  } else {
    touches.push_back(touch);
  }
}

void SendBack() { next->back = true; }

void SendText(std::string_view text) { next->text += text; }

// The exchange empties next, so a key press isn't reported twice.
void BeginStep() { *current = std::exchange(*next, {}); }

}  // namespace engine::Input
