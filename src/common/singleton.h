#pragma once

#include <functional>

#include "common/vocabulary.h"

namespace zorpa {

/// The base of a component `T` that is reachable from everywhere. The newest one is the instance,
/// and destroying any of them clears it.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// Runs `action` once after `delay` seconds.
  engine::RoutineHandle Invoke(std::function<void()> action, float delay) {
    return After(engine::Seconds(delay), std::move(action));
  }

  inline static Ref<T> Instance;

 protected:
  void OnCreated() override { Instance = static_cast<T*>(this); }
  void OnDestroyed() override { Instance = nullptr; }
};

}  // namespace zorpa
