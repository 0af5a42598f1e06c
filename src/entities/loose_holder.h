#pragma once

namespace zorpa {

/// Marks an entity that keeps no record of what rests on it. The room saves those things among its
/// own "items", each naming the entity, and offers them to it first when they are loaded.
class ILooseHolder {
 public:
  virtual ~ILooseHolder() = default;
};

}  // namespace zorpa
