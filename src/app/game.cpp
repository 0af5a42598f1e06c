#include "app/game.h"

#include "engine/scene/scene.h"

namespace zorpa {

void RegisterGameClasses() {}

void StartGame() {
  const std::string first = engine::Scenes::NameAt(0);
  if (!first.empty()) engine::Scenes::LoadNow(first, engine::LoadMode::Single);
}

}  // namespace zorpa
