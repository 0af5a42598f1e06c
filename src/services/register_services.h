#pragma once

namespace zorpa {

void RegisterServiceClasses();

}  // namespace zorpa
