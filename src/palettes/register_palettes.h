#pragma once

namespace zorpa {

void RegisterPaletteClasses();

}  // namespace zorpa
