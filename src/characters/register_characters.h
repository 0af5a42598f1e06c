#pragma once

namespace zorpa {

void RegisterCharacterClasses();

}  // namespace zorpa
