#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

/// Calls its subscribers in subscription order. One added during a raise waits for the next, one
/// removed during it is not called, and one whose owner is destroyed is dropped.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Ref<const Object> owner, Handler handler) {
    DropUnowned();
    subscribers.push_back(std::make_shared<Subscriber>(Subscriber{owner, std::move(handler)}));
  }

  /// `OnTapped.Subscribe(this, &Oven::Toggle)`.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
  }

  /// Removes all that `owner` subscribed.
  void Unsubscribe(Ref<const Object> owner) {
    for (const auto& subscriber : subscribers) {
      if (subscriber->owner == owner) subscriber->owner = nullptr;
    }
    DropUnowned();
  }

  void Clear() {
    for (const auto& subscriber : subscribers) subscriber->owner = nullptr;
    subscribers.clear();
  }

  /// A subscriber that throws is reported and does not keep the others from being called.
  void Raise(Args... args) const {
    for (const auto snapshot = subscribers; const auto& subscriber : snapshot) {
      if (subscriber->owner) Guard(subscriber->owner, [&] { subscriber->handler(args...); });
    }
  }

 private:
  struct Subscriber {
    Ref<const Object> owner;
    Handler handler;
  };

  void DropUnowned() {
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->owner; });
  }

  std::vector<std::shared_ptr<Subscriber>> subscribers;
};

}  // namespace engine
