/*
 * Routes each pointer from its press to its release. A press looks for the frontmost UI node, or a
 * scene handler if there is none, and notes in a Grip who gets what follows; moves and the release
 * go by that grip rather than by a new search for handlers. The grip loses members on the way:
 * leaving the pressed rectangle uses up the exit, and a starting drag cancels the click. Without a
 * grip, moves and releases do nothing.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// In screen heights. A small finger wanders this far and still means a tap.
constexpr float kTapSlop = 0.022f;

/// Who has a pointer, from its press to its release.
struct Grip {
  // Set just for a press that hit no UI; the nodes below are then empty.
  Ref<IScenePointerHandler> scene;
  Ref<Node> up;
  Ref<Node> click;
  Ref<Node> exit;
  Ref<Node> drag;
  bool isDragging = false;
};

struct Pointer {
  PointerEvent event;
  std::optional<Grip> grip;
};

// Entries are not erased, and a map keeps references valid when others are added, so `event` and
// `grip` below survive handlers that press another pointer.
AppStatic<std::map<int, Pointer>> pointers;
Ref<Node> selected;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<Node> node) {
  if (!node) return {};
  std::vector<Ref<Handler>> handlers = node->GetComponents<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) {
    return !handler.template As<Component>()->IsActiveAndEnabled();
  });
  return handlers;
}

/// From `node` up to its canvas.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (!HandlersOn<Handler>(node).empty()) return node;
    // Tested after the handlers, so the canvas's own node can still take the event.
    if (node->GetComponent<Canvas>()) break;
  }
  return {};
}

template <class Handler>
void Send(Ref<Handler> handler, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  if (handler) Guard(handler.GetObject(), [&] { (*handler.*hook)(event); });
}

template <class Handler>
void SendTo(Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // `HandlersOn` returns a separate list, so a handler may add or remove components without
  // upsetting this loop.
  for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) Send(handler, hook, event);
}

Ref<IScenePointerHandler> SceneHandler() {
  for (const auto& roots : {Scenes::Active()->Roots(), AllRoots()}) {
    for (const Ref<Node>& root : roots) {
      const auto handlers = HandlersOn<IScenePointerHandler>(root);
      if (!handlers.empty()) return handlers.front();
    }
  }
  return {};
}

Grip GripOn(Ref<Node> hit) {
  // These may be different nodes: for a clickable item inside a draggable panel, `click` is the
  // item and `drag` the panel.
  return {.up = NearestWith<IPointerUpHandler>(hit),
          .click = NearestWith<IPointerClickHandler>(hit),
          .exit = NearestWith<IPointerExitHandler>(hit),
          .drag = NearestWith<IDragHandler>(hit)};
}

void MoveEvent(PointerEvent& event, Vector2 position) {
  event.delta = position - std::exchange(event.position, position);
}

bool IsOver(Ref<Node> node, Vector2 position) {
  // Goes by the frontmost node, so a rectangle that is covered at this position does not count.
  const Ref<Node> hit = node ? Pointers::UiAt(position) : nullptr;
  return hit && hit->IsChildOf(node);
}

void BeginDragWhenDue(Grip& grip, const PointerEvent& event) {
  if (!grip.drag || grip.isDragging) return;
  const float travel = glm::distance(event.position, event.pressPosition);
  // The slop matters just when a click is at stake: on a screen 1000 pixels high, the drag waits
  // for 22 pixels from the press. Without a click handler it begins with the first move.
  if (grip.click && travel < kTapSlop * Screen::Size().y) return;
  grip.isDragging = true;
  grip.click = nullptr;
  // A different node gets its release now, as the drag takes the pointer from it. If it is the
  // same node, it gets the release when the pointer lifts.
  if (grip.up != grip.drag)
    SendTo(std::exchange(grip.up, {}), &IPointerUpHandler::OnPointerUp, event);
  SendTo(grip.drag, &IDragHandler::OnBeginDrag, event);
}

}  // namespace

void Pointers::Press(int pointerId, Vector2 position) {
  auto& [event, grip] = (*pointers)[pointerId];
  // A second press without a release first ends the old grip, at the pointer's last known
  // position.
  if (grip) Release(pointerId, event.position);
  event.pointerId = pointerId;
  event.position = event.pressPosition = position;
  event.delta = {};

  const Ref<Node> hit = UiAt(position);
  const Ref<Node> field = NearestWith<TextInput>(hit);
  // A text field goes before a `Selectable`, even one nearer to the hit. With neither, the
  // selection is cleared.
  Select(field ? field : NearestWith<Selectable>(hit));
  if (!hit) {
    grip = Grip{SceneHandler()};
    return Send(grip->scene, &IScenePointerHandler::OnPointerDown, event);
  }
  grip = GripOn(hit);
  for (const auto& view : HandlersOn<ScrollView>(grip->drag)) view->StopMovement();
  SendTo(NearestWith<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, event);
}

void Pointers::Move(int pointerId, Vector2 position) {
  auto& [event, grip] = (*pointers)[pointerId];
  if (!grip || position == event.position) return;
  MoveEvent(event, position);
  Send(grip->scene, &IScenePointerHandler::OnDrag, event);
  // Exit is sent once per press. It leaves the click in place, so coming back before the release
  // still clicks unless a drag has begun.
  if (grip->exit && !IsOver(grip->exit, position)) {
    SendTo(std::exchange(grip->exit, {}), &IPointerExitHandler::OnPointerExit, event);
  }
  // The move that begins a drag is also delivered as its first `OnDrag`.
  BeginDragWhenDue(*grip, event);
  if (grip->isDragging) SendTo(grip->drag, &IDragHandler::OnDrag, event);
}

void Pointers::Release(int pointerId, Vector2 position) {
  auto& [event, held] = (*pointers)[pointerId];
  if (!held) return;
  // The grip is taken out before any handler runs, so a handler that releases this pointer again
  // finds nothing to release.
  const Grip grip = *std::exchange(held, std::nullopt);
  MoveEvent(event, position);
  // Decided before the handlers run, as one of them may move or hide what lies here.
  const bool clicks = IsOver(grip.click, position);
  Send(grip.scene, &IScenePointerHandler::OnPointerUp, event);
  SendTo(grip.up, &IPointerUpHandler::OnPointerUp, event);
  if (clicks) SendTo(grip.click, &IPointerClickHandler::OnPointerClick, event);
  if (grip.isDragging) SendTo(grip.drag, &IDragHandler::OnEndDrag, event);
}

Ref<Node> Pointers::UiAt(Vector2 position) {
  std::vector<const Canvas*> touched;
  for (const Canvas* canvas : Canvas::AllEnabled()) {
    if (canvas->IsActiveAndEnabled() && canvas->NodeAt(position)) touched.push_back(canvas);
  }
  // `std::ranges::max` needs at least one element.
  if (touched.empty()) return {};
  // `AllEnabled` is in the order of enabling, so the front canvas has to be found by its place in
  // drawing.
  const Canvas* front =
      std::ranges::max(touched, {}, [](const Canvas* canvas) { return PlaceInDrawing(*canvas); });
  return front->NodeAt(position);
}

Ref<Node> Pointers::Selected() { return selected; }

void Pointers::Select(Ref<Node> node) { selected = node; }

}  // namespace engine
