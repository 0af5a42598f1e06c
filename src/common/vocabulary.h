#pragma once

#include "engine/core/app_static.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

/// The engine's words that the game uses everywhere. All others are written with `engine::`.
namespace zorpa {

using engine::Color;
using engine::Json;
using engine::Node;
using engine::Quaternion;
using engine::Rect;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

}  // namespace zorpa
