#pragma once

namespace engine {

void RegisterAnimationClasses();

}  // namespace engine
