/*
 * Sends a named event down or up the node tree as a message with "AE_" in front; both senders are
 * registered as schema actions, so they can be called by name.
 */
#include "common/animation_events_delegate.h"

#include "engine/scene/actions.h"
#include "engine/scene/schema.h"

namespace zorpa {

void AnimationEventsDelegate::Describe(engine::Schema<AnimationEventsDelegate>& schema) {
  schema.Action("SendEvent", &AnimationEventsDelegate::SendEvent)
      .Action("SendEventUpwards", &AnimationEventsDelegate::SendEventUpwards);
}

void AnimationEventsDelegate::SendEvent(std::string eventName) {
  engine::BroadcastMessage(GetNode(), "AE_" + eventName);
}

void AnimationEventsDelegate::SendEventUpwards(std::string eventName) {
  engine::SendMessageUpwards(GetNode(), "AE_" + eventName);
}

}  // namespace zorpa
