#pragma once

#include <string>

#include "common/vocabulary.h"

namespace zorpa {

/// Lets a clip reach components on other nodes: the event "End" calls every action "AE_End".
class AnimationEventsDelegate : public engine::Component {
 public:
  static void Describe(engine::Schema<AnimationEventsDelegate>& schema);

  /// To this node and all below it.
  void SendEvent(std::string eventName);
  /// To this node and all above it.
  void SendEventUpwards(std::string eventName);
};

}  // namespace zorpa
