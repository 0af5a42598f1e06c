/*
 * Places each background layer at a share of the distance that the camera has travelled since
 * Init. Init stores the system and the starting x that IUpdate reads, so it has to run first.
 */
#include "props/scenery/parallax.h"

#include <stdexcept>

#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"

namespace zorpa {

void ParallaxEffectController::Describe(engine::Schema<ParallaxEffectController>& schema) {
  schema.Field("layerTransforms", &ParallaxEffectController::layerTransforms)
      .Field("parallaxAmount", &ParallaxEffectController::parallaxAmount);
}

void ParallaxEffectController::OnLoaded(const engine::TemplateOrigin*) {
  // IUpdate indexes the amounts by layer, so a shorter list would be read past its end.
  if (parallaxAmount.size() != layerTransforms.size()) {
    throw std::runtime_error("each parallax layer needs one amount");
  }
}

void ParallaxEffectController::Init(Ref<InteractiveSystem> interactiveSystem) {
  iSystem = interactiveSystem;
  startX = iSystem->CameraPosition().x;
}

void ParallaxEffectController::IUpdate() {
  const float travelled = iSystem->CameraPosition().x - startX;
  for (std::size_t i = 0; i < layerTransforms.size(); ++i) {
    const Ref<Node> layer = layerTransforms[i];
    // Sets the world position, which overrides any movement inherited from the camera. With a
    // start of 2, a camera at 12 and an amount of 0.3, the layer goes to x = 5.
    layer->SetPosition(
        Vector3Extension::SetX(layer->Position(), startX + travelled * parallaxAmount[i]));
  }
}

}  // namespace zorpa
