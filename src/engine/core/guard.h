#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Logs a mistake with the object it happened on, which may be null, and remembers it.
void ReportError(const Object* where, const std::exception& error);
/// The mistakes reported since the last call. Scripted play fails on any.
std::vector<std::string> TakeReportedErrors();

/// Runs game code so that an exception costs that one call. False when it threw.
template <class Function>
bool Guard(Ref<const Object> where, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    ReportError(where.Get(), error);
    return false;
  }
}

/// Runs a clean-up however a scope is left, also when the routine that holds it is stopped.
template <class Function>
class ScopeExit {
 public:
  explicit ScopeExit(Function cleanUp) : cleanUp(std::move(cleanUp)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { Guard(nullptr, cleanUp); }

 private:
  Function cleanUp;
};

}  // namespace engine
