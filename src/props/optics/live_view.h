#pragma once

#include "common/vocabulary.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace zorpa {

inline constexpr int kLiveViewSide = 512;  ///< Pixels, of a mirror or a lens.

/// Gives the camera a square picture of its own to draw into.
inline Ref<engine::RenderTarget> AttachTarget(Ref<engine::Camera> camera, int side) {
  camera->SetTarget(engine::MakeAsset<engine::RenderTarget>(camera, side, side));
  return camera->Target();
}

/// Lets the camera's picture go, with what the device holds of it: a live view that is not shown
/// keeps nothing.
inline void DetachTarget(Ref<engine::Camera> camera) {
  if (const Ref<engine::RenderTarget> target = camera->Target()) engine::Assets::Release(target);
  camera->SetTarget(nullptr);
}

}  // namespace zorpa
