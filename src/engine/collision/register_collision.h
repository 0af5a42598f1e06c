#pragma once

namespace engine {

void RegisterCollisionClasses();

}  // namespace engine
