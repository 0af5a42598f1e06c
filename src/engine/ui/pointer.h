#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

/// A finger or the mouse. There is one such object per pointer id, kept current for the whole run,
/// so a `Ref<const PointerEvent>` always tells where the pointer is now.
struct PointerEvent final : Object {
  int pointerId = 0;
  Vector2 position{};       ///< Screen pixels, y up.
  Vector2 delta{};          ///< Since the pointer's previous event.
  Vector2 pressPosition{};  ///< Where it went down.
};

// A component on a UI rectangle implements those that it wants. An event goes to the rectangle that
// was hit or the nearest above it, within its canvas, that has a handler for it.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Also sent when a scroll view takes the pointer over.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Released over the rectangle that was pressed, without a drag between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer left the rectangle that it pressed.
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// At most one drag per pointer and step.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Receives the pointers that no UI takes, with no dead zone. Implemented by an enabled component
/// on a root node; one in the active scene goes first.
class IScenePointerHandler {
 public:
  virtual ~IScenePointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Routes pointers to their handlers.
namespace Pointers {

/// The input phase calls these, with motion already merged to one move per pointer and step.
void Press(int pointerId, Vector2 position);
void Move(int pointerId, Vector2 position);
void Release(int pointerId, Vector2 position);

/// The frontmost UI rectangle that would take a pointer at a screen position.
Ref<Node> UiAt(Vector2 position);
/// The control that was pressed last; empty after a press elsewhere.
Ref<Node> Selected();
void Select(Ref<Node> node);

}  // namespace Pointers

}  // namespace engine
