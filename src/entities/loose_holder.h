#pragma once

namespace zorpa {

/// Marks an entity that keeps no record of what rests on it. The room saves those things among its
/// own "items", and they settle on the entity again when they are loaded.
class ILooseHolder {
 public:
  virtual ~ILooseHolder() = default;
};

}  // namespace zorpa
