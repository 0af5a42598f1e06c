#pragma once

namespace zorpa {

/// The characters, what they wear, their two palettes and the creator's catalogues.
void RegisterCharacterClasses();

}  // namespace zorpa
