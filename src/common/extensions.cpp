/*
 * Small helpers for vectors, colliders, child nodes, delayed calls and dates, which share no
 * state. `WaitUntilAndInvoke` leaves its work to a routine on the host component, while the others
 * finish before they return.
 */
#include "common/extensions.h"

#include <chrono>

#include "engine/collision/collider.h"
#include "engine/render/sprite.h"

namespace zorpa {
namespace {

// Both functions are taken by value because the routine outlives its caller; references would
// dangle after the first wait. The condition is tested before any wait.
engine::Routine InvokeWhen(std::function<bool()> condition, std::function<void()> action) {
  while (!condition()) co_await engine::NextFrame();
  action();
}

}  // namespace

Vector3 Vector3Extension::Lerp(Vector3 start, Vector3 end, float alpha,
                               engine::EaseFunction curve) {
  // An `alpha` of 1.5 becomes 1, so `curve` never gets a value outside 0..1.
  const float t = engine::Clamp01(alpha);
  return {curve(start.x, end.x, t), curve(start.y, end.y, t), curve(start.z, end.z, t)};
}

void ColliderExtension::CopyFrom(Ref<engine::Collider> dest, Ref<engine::Collider> source) {
  using engine::BoxCollider, engine::CircleCollider, engine::PolygonCollider;
  if (const auto box = source.As<BoxCollider>(); box && dest.As<BoxCollider>()) {
    dest.As<BoxCollider>()->SetSize(box->Size());
  } else if (const auto circle = source.As<CircleCollider>(); circle && dest.As<CircleCollider>()) {
    dest.As<CircleCollider>()->SetRadius(circle->Radius());
  } else if (const auto outline = source.As<PolygonCollider>();
             outline && dest.As<PolygonCollider>()) {
    dest.As<PolygonCollider>()->SetPoints(outline->Points());
  }
  // Stands outside the branches because every collider has an offset: from a box to a circle this
  // is all that is copied.
  dest->SetOffset(source->Offset());
}

void ColliderExtension::ClampToSprite(Ref<engine::Collider> collider, Ref<engine::Sprite> sprite) {
  const auto box = collider.As<engine::BoxCollider>();
  if (!box) return;
  box->SetSize(sprite->Bounds().Size());
  // Keeps the box on the picture when the pivot is off centre: bounds from (0, 0) to (2, 4) give
  // size (2, 4) and offset (1, 2).
  box->SetOffset(sprite->Bounds().Center());
}

Ref<Node> TransformExtension::FetchChild(Ref<Node> parent, std::string_view childName) {
  const Ref<Node> child = parent->Find(childName);
  return child ? child : engine::CreateNode(std::string(childName), parent);
}

engine::RoutineHandle InvokeExtensions::WaitUntilAndInvoke(Ref<engine::Component> host,
                                                           std::function<bool()> condition,
                                                           std::function<void()> action) {
  return host->Start(InvokeWhen(std::move(condition), std::move(action)));
}

std::int64_t DateTimeExtension::ToUnixTime(engine::Time::DateTime dateTime) {
  using namespace std::chrono;
  // Counts whole days from the epoch, to which the time of day is added: 1970-01-02 01:00:05 gives
  // 86400 + 3600 + 5 = 90005.
  const sys_days date = year(dateTime.year) / dateTime.month / dateTime.day;
  const seconds time = hours(dateTime.hour) + minutes(dateTime.minute) + seconds(dateTime.second);
  return (date.time_since_epoch() + time).count();
}

}  // namespace zorpa
