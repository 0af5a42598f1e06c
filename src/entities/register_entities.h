#pragma once

namespace zorpa {

void RegisterEntityClasses();

}  // namespace zorpa
