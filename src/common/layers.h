#pragma once

#include <string_view>

#include "engine/scene/layer.h"

namespace zorpa {

/// The sorting layers of sprites.
namespace SortingLayer {
/// Whatever stands in a room and darkens with it.
inline constexpr std::string_view Lighting = "Default";
/// Palette contents, which the room's light leaves alone.
inline constexpr std::string_view NoLighting = "Layer_NoLighting";
}  // namespace SortingLayer

/// The node layers that collision queries select by.
namespace Layers {
/// What a finger can hit.
inline engine::Layer Touchable() { return engine::Layer("Layer_Touchable"); }
/// What a dropped object can meet.
inline engine::Layer Interactable() { return engine::Layer("Layer_Interactable"); }
}  // namespace Layers

}  // namespace zorpa
