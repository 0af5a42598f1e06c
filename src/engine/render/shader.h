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

/// A fragment shader from content, linked with the engine's vertex shader.
class Shader {
 public:
  /// Compiles it at the first call. Throws `ContentError` with the compiler's words.
  static const Shader& Of(const TextAsset& source);

  explicit Shader(const TextAsset& source);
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
