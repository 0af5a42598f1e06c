#pragma once

namespace engine {

void RegisterUiClasses();

}  // namespace engine
