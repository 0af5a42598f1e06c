#pragma once

namespace zorpa {

void RegisterPropClasses();

}  // namespace zorpa
