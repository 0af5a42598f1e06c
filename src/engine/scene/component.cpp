/*
 * Ties routines to a component: `Start` runs one and lists its handle, `After` wraps a delayed
 * call in one, and `StopAllRoutines` ends those listed.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Both parameters are taken by value, so that the coroutine keeps its own copies while it is
// suspended.
Routine RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

void Component::Describe(Schema<Component>& schema) {
  schema.Field("enabled", &Component::enabled);
}

std::string Component::DebugName() const { return node->Path() + " (" + Object::DebugName() + ")"; }

void Component::SetEnabled(bool value) {
  enabled = value;
  Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (!node->ActiveInHierarchy()) return {};
  const RoutineHandle handle = StartRoutine(this, std::move(routine));
  // The first step may have deactivated the node, before the routine was on this list.
  if (!node->ActiveInHierarchy()) handle.Stop();
  // Pruning at each start keeps ended routines from piling up.
  std::erase_if(routines, [](const RoutineHandle& other) { return !other; });
  if (handle) routines.push_back(handle);
  return handle;
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
  return Start(RunAfter(std::move(wait), std::move(action)));
}

void Component::StopAllRoutines() {
  // The list is emptied first, so code that runs during a stop can't change the one being walked.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

}  // namespace engine
