#pragma once

#include <functional>
#include <vector>

#include "common/vocabulary.h"
#include "engine/animation/easing.h"

namespace zorpa {

class IObject;
using IObjectDelegate = std::function<void(Ref<IObject>)>;

/// How `IObject::MoveTo` gets there. By default: straight, in a fifth of a second.
struct LerpFunction {
  static LerpFunction GetLerpFunction(engine::EaseFunction curve, float step,
                                      engine::Wait wait = {}) {
    return {.function = curve, .step = step, .wait = std::move(wait)};
  }
  /// A landing: it bounces, and sounds at the first touch.
  static LerpFunction GetGroundHitFunction() {
    return {.function = engine::Easing::OutBounce, .step = 0.03f, .playGroundHitSound = true};
  }
  /// A straight slide of ten frames, with which holders take what they are given.
  static LerpFunction Slide() { return {.step = 0.1f}; }

  /// A copy with one more callback for the arrival.
  [[nodiscard]] LerpFunction Then(IObjectDelegate callback) const {
    LerpFunction copy = *this;
    copy.OnFinish.push_back(std::move(callback));
    return copy;
  }

  engine::EaseFunction function = engine::Easing::Linear;
  float step = 5 * engine::Time::kDelta;  ///< How far progress, 0 to 1, grows after each wait.
  engine::Wait wait;
  std::vector<IObjectDelegate> OnFinish;
  bool playGroundHitSound = false;
};

}  // namespace zorpa
