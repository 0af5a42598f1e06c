#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/fields.h"

namespace engine {

/// A value over time. Content writes one value, or keys in order: `[[0, 1], [0.5, 2, "OutBack"]]`,
/// where a key's ease shapes the way to it.
template <class T>
struct Keyframes {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
  };

  /// Holds the first and the last key beyond the ends; `T{}` without keys.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      if (time >= to.time) continue;
      const float progress = InverseLerp(from.time, to.time, time);
      return LerpUnclamped(from.value, to.value, engine::Evaluate(to.ease, progress));
    }
    return keys.back().value;
  }

  float Length() const { return keys.empty() ? 0 : keys.back().time; }

  /// `readValue` is called as `T(const Json&, const Reader&)`.
  template <class ReadOne>
  void Read(const Json& json, const Reader& reader, ReadOne readValue) {
    keys.clear();
    if (!json[0].IsArray()) return keys.push_back({0, readValue(json, reader)});
    for (const Json& item : json.Items()) {
      if (item.Size() < 2 || item.Size() > 3) reader.Fail("a key is [time, value] and an ease");
      Key key{.value = readValue(item[1], reader)};
      ReadValue(key.time, item[0], reader);
      if (item.Size() == 3) ReadValue(key.ease, item[2], reader);
      if (key.time < Length()) reader.Fail("keys must be in the order of their times");
      keys.push_back(key);
    }
  }

  std::vector<Key> keys;
};

using Curve = Keyframes<float>;
/// Without keys it is white.
using Gradient = Keyframes<Color>;

void ReadContent(Curve& curve, const Json& json, const Reader& reader);
void ReadContent(Gradient& gradient, const Json& json, const Reader& reader);

}  // namespace engine
