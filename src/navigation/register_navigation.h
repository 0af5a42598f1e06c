#pragma once

namespace zorpa {

void RegisterNavigationClasses();

}  // namespace zorpa
