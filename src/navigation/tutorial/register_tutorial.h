#pragma once

namespace zorpa {

void RegisterTutorialClasses();

}  // namespace zorpa
