/*
 * Moves the content by its anchored position, from the drag handlers while a finger holds it and
 * from Glide otherwise. Advance runs once a step and ties the two together: during a drag it turns
 * the content's movement into a velocity, and after the release Glide spends that velocity.
 * ContentArea and Overshoot measure everything in the viewport's units, so the drag, the spring
 * and the normalised position agree on where the ends are.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float kGlideRetention = 0.1f;
constexpr float kSpringSeconds = 0.1f;
/// How much of a pull beyond an end the content follows at first.
constexpr float kGive = 0.5f;
/// The share of a step's movement that goes into the speed of a release.
constexpr float kSpeedSmoothing = 0.3f;
/// In view sizes, and view sizes a second.
constexpr float kNegligible = 0.002f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("clip", &ScrollView::clip)
      .Requires<RectTransform>();
}

Ref<RectTransform> ScrollView::Viewport() const {
  return viewport ? viewport : GetComponent<RectTransform>();
}

// With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 of them lie
// below the view, which gives 0.25. An axis with nothing hidden stays at 0, which also avoids a
// division by zero.
Vector2 ScrollView::NormalizedPosition() const {
  const Rect view = ViewArea();
  const Rect area = ContentArea();
  const Vector2 hidden = area.Size() - view.Size();
  Vector2 position{0};
  for (const int axis : {0, 1}) {
    if (hidden[axis] > 0) position[axis] = (view.min[axis] - area.min[axis]) / hidden[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  const Rect view = ViewArea();
  const Rect area = ContentArea();
  // Solves NormalizedPosition for the content's shift. In the same example, position 1 gives 0 -
  // 200 + 50 = -150, so the content then spans -200 to 100 and its top meets the view's.
  const Vector2 shift = view.min - position * (area.Size() - view.Size()) - area.min;
  content->SetAnchoredPosition(content->AnchoredPosition() + shift * FreeAxes());
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  draggingPointer = event.pointerId;
  // The event's delta is taken off so that the movement that started the drag counts as travel
  // too. A second finger that begins a drag takes over, and OnDrag then ignores the first.
  pointerStart = Viewport()->ScreenToLocal(event.position - event.delta);
  contentStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (draggingPointer != event.pointerId) return;
  const Vector2 travel = Viewport()->ScreenToLocal(event.position) - pointerStart;
  const Vector2 now = content->AnchoredPosition();
  // Worked out from the start of the drag, not added up step by step, so a pull beyond an end and
  // back leaves the content under the same spot of the finger. A locked axis keeps its present
  // position.
  const Vector2 wanted = now + (contentStartPosition + travel - now) * FreeAxes();
  const Vector2 back = Overshoot(wanted - now);
  const Vector2 view = glm::max(ViewArea().Size(), kNegligible);
  // Within the ends `back` is zero and the content follows exactly. Beyond them it gives way less
  // and less: in a view of 100, a pull of 100 too far shows as 100 * 0.5 / (1 + 1) = 25, and no
  // pull shows more than 50.
  const Vector2 stretch = back * kGive / (1.f + glm::abs(back) / view);
  content->SetAnchoredPosition(wanted + back - stretch);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer == event.pointerId) draggingPointer.reset();
}

void ScrollView::OnDisabled() {
  // Without this, a finger that was down when the view was disabled would still count as dragging,
  // and Advance would not glide.
  draggingPointer.reset();
  StopMovement();
}

void ScrollView::Advance() {
  if (!content) return;
  if (draggingPointer) {
    const Vector2 moved = content->AnchoredPosition() - lastPosition;
    // Smoothing evens out jerky input, and a finger that rests before it lifts loses the speed:
    // each still step keeps 70%, so ten leave about 3%.
    velocity = Lerp(velocity, moved / Time::kDelta, kSpeedSmoothing);
  } else {
    Glide();
  }
  if (content->AnchoredPosition() != lastPosition) OnValueChanged.Raise(NormalizedPosition());
  // Read again: a shift by a listener is no movement.
  lastPosition = content->AnchoredPosition();
}

Rect ScrollView::ViewArea() const { return Viewport()->LocalRect(); }

/// In the viewport's units. Content smaller than the view is padded around its pivot.
Rect ScrollView::ContentArea() const {
  const Rect world = content->WorldRect();
  const Node& frame = *Viewport()->GetNode();
  const Vector2 a = frame.InverseTransformPoint({world.min, 0});
  const Vector2 b = frame.InverseTransformPoint({world.max, 0});
  // Padding makes the area at least as large as the view, so small content has one resting place.
  // Content 40 high with its pivot at the top, in a view of 100, gets all 60 below it and stays at
  // the top.
  const Vector2 lacking = glm::max(ViewArea().Size() - glm::abs(b - a), 0.f);
  return {glm::min(a, b) - lacking * content->Pivot(),
          glm::max(a, b) + lacking * (1.f - content->Pivot())};
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
  if (content->WorldRect().Size() == Vector2{0}) return {};
  const Rect view = ViewArea();
  const Rect area = ContentArea();
  // As the area is no smaller than the view, at most one of the two terms counts on an axis. A
  // view from 0 to 100 over an area from 20 to 220 gives -20.
  const Vector2 back =
      glm::min(view.min - area.min - shift, 0.f) + glm::max(view.max - area.max - shift, 0.f);
  return back * FreeAxes();
}

void ScrollView::Glide() {
  const Vector2 back = Overshoot({});
  const Vector2 negligible = ViewArea().Size() * kNegligible;
  Vector2 shift{0};
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (std::abs(back[axis]) > negligible[axis]) {
      // Runs from 0 to the whole correction, so the result is this step's share of the way back.
      // It starts from the glide's speed, so a glide that runs past an end turns round smoothly.
      shift[axis] = SmoothDamp(0, back[axis], speed, kSpringSeconds);
    } else {
      // The power makes the loss per second independent of the step's length.
      speed *= std::pow(kGlideRetention, Time::kDelta);
      // Speed in the direction of the remaining correction is left over from the spring. Dropping
      // it lets the content rest at its end instead of gliding on inwards.
      if (std::abs(speed) < negligible[axis] || back[axis] * speed > 0) speed = 0;
      shift[axis] = speed * Time::kDelta;
    }
  }
  if (shift != Vector2{0}) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

}  // namespace engine
