#pragma once

#include "common/vocabulary.h"

namespace zorpa {

class InteractiveSystem;

/// Background layers that follow the camera at their own pace.
class ParallaxEffectController : public engine::Component {
 public:
  void Init(Ref<InteractiveSystem>) {}
  void IUpdate() {}
};

}  // namespace zorpa
