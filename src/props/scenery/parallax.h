#pragma once

#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

class InteractiveSystem;

/// Background layers that follow the camera at their own pace. It hangs under the room's camera.
class ParallaxEffectController : public engine::Component {
 public:
  static void Describe(engine::Schema<ParallaxEffectController>& schema);

  /// Every layer starts at the camera's x.
  void Init(Ref<InteractiveSystem> interactiveSystem);
  void IUpdate();

 protected:
  void OnLoaded(const engine::TemplateOrigin* origin) override;

 private:
  std::vector<Ref<Node>> layerTransforms;
  /// For each layer: 0 stays in the world, and 1 moves with the camera.
  std::vector<float> parallaxAmount;
  float startX = 0;
  Ref<InteractiveSystem> iSystem;
};

}  // namespace zorpa
