#pragma once

namespace engine {

void RegisterAudioClasses();

}  // namespace engine
