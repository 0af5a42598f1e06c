#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// What queries and cameras select nodes by. A name always gives the same layer; there can be 32.
class Layer {
 public:
  /// "Default".
  Layer() = default;
  explicit Layer(std::string_view name);

  std::string_view Name() const;
  bool operator==(const Layer&) const = default;

 private:
  friend class LayerMask;

  std::uint8_t index = 0;
};

class LayerMask {
 public:
  /// Every layer.
  LayerMask() = default;
  LayerMask(Layer layer) : bits(Bit(layer)) {}

  static LayerMask None() { return LayerMask(0u); }
  LayerMask With(Layer layer) const { return LayerMask(bits | Bit(layer)); }
  LayerMask Without(Layer layer) const { return LayerMask(bits & ~Bit(layer)); }
  bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }

 private:
  explicit LayerMask(std::uint32_t bits) : bits(bits) {}
  static std::uint32_t Bit(Layer layer) { return 1u << layer.index; }

  std::uint32_t bits = ~0u;
};

}  // namespace engine
