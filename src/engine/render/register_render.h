#pragma once

namespace engine {

void RegisterRenderClasses();

}  // namespace engine
