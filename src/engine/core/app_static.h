#pragma once

#include <memory>

namespace engine {

namespace detail {
void OnAppEnd(void* variable, void (*reset)(void*));
}

/// Class-wide state that belongs to the running app: made at its first use and gone when the app
/// ends, so that the next launch in the same process starts afresh. A static `Ref` to a node or
/// component needs no wrapping, as it empties by itself.
///
///     inline static engine::AppStatic<engine::Event<int>> OnScored;
///     OnScored->Raise(3);
template <class T>
class AppStatic {
 public:
  T& operator*() {
    if (!value) {
      value = std::make_unique<T>();
      detail::OnAppEnd(this, [](void* self) { static_cast<AppStatic*>(self)->value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  std::unique_ptr<T> value;
};

/// Ends every `AppStatic`, the newest first.
void ResetAppStatics();

}  // namespace engine
