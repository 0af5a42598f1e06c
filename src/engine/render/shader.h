#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {

/// What the engine gives every shader.
struct ShaderInputs {
  Rect view;  ///< The part of the world that fills the viewport.
  Color light = kWhite;
  Rect spriteUv;
  Rect localBounds;
};

/// A fragment shader from content, linked with the engine's vertex shader. Its parts between
/// `#ifdef _Name` and `#endif`, where `_Name` is a float property, are compiled in only while that
/// property is not zero, so that what is switched off costs no pixel anything.
class Shader {
 public:
  /// Compiles it at the first call, with every switch off. Throws `ContentError` with the
  /// compiler's words.
  static const Shader& Of(const TextAsset& source);
  /// With the switches that the properties turn on: `own`'s, or else `shared`'s.
  static const Shader& Of(const TextAsset& source, const PropertyBlock* own,
                          const PropertyBlock& shared);

  /// `on` are the switches to compile in.
  Shader(const TextAsset& source, const std::string& text, const std::vector<std::string>& on);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Use(const ShaderInputs& inputs) const;
  /// Sets the shader's own uniforms from `own`, or else `shared`, or else to zero. A sampler that
  /// neither sets reads `fallback`. Leaves texture unit 0 active, and free for the sprite.
  void SetProperties(const PropertyBlock* own, const PropertyBlock& shared,
                     const Texture& fallback) const;

 private:
  struct Uniform {
    std::string name;
    unsigned type;
    int location;
    int sizeLocation;  ///< Of a sampler's companion, "<name>_Size".
  };

  void FindUniforms();

  unsigned program = 0;
  int view = -1;
  int light = -1;
  int spriteUv = -1;
  int localBounds = -1;
  std::vector<Uniform> properties;
};

}  // namespace engine
