#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {

/// Every living object has a slot. A handle is good while the slot still holds its serial number.
struct Slot {
  Object* object = nullptr;
  std::uint32_t serial = 0;
};
extern Slot* slots;

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;

  bool IsAlive() const { return serial != 0 && slots[slot].serial == serial; }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// Whatever a `Ref` can point to: nodes, components, assets, and any class that derives from it.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Unique in the process; a later object has a higher one.
  int InstanceId() const { return static_cast<int>(handle.serial); }
  /// How the log names this object.
  virtual std::string DebugName() const;

 protected:
  /// Empties every `Ref` to this object ahead of its deletion.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  detail::Handle handle;
};

/// A weak handle that tests false once its target is destroyed, and throws when used while empty.
/// `T` is an `Object` or an interface that one implements, and may be only forward-declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : target(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      handle = static_cast<const Object*>(target)->handle;
    } else {
      handle = dynamic_cast<const Object&>(*target).handle;
    }
  }

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), handle(other.handle) {}

  explicit operator bool() const { return handle.IsAlive(); }

  T* operator->() const {
    if (!handle.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// Null when empty. Not to be kept.
  T* Get() const { return handle.IsAlive() ? target : nullptr; }
  Object* GetObject() const {
    return handle.IsAlive() ? detail::slots[handle.slot].object : nullptr;
  }

  /// The same target as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  /// All empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return GetObject() == other.GetObject();
  }
  template <class U>
  bool operator==(U* other) const {
    return *this == Ref<U>(other);
  }
  bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  detail::Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
