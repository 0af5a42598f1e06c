#pragma once

#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

/// The enabled components of one class, in the order of enabling, for a phase of the step. Keep one
/// in an `AppStatic`; add in `OnEnabled` and remove in `OnDisabled`.
template <class T>
class ActiveList {
 public:
  void Add(T* member) { members.push_back(member); }
  void Remove(T* member) { std::erase(members, member); }

  /// For walks that run no game code.
  const std::vector<T*>& Members() const { return members; }

  /// Guards each call, which may add and remove members.
  template <class Function>
  void ForEach(Function function) const {
    for (const Ref<T>& member : std::vector<Ref<T>>(members.begin(), members.end())) {
      if (member && member->IsActiveAndEnabled()) Guard(member, [&] { function(*member); });
    }
  }

 private:
  std::vector<T*> members;
};

}  // namespace engine
