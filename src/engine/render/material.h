#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace engine {

class Reader;

/// Values for a shader's uniforms, by name. What was never set reads as zero or empty.
class PropertyBlock {
 public:
  using Value = std::variant<float, Vector4, Matrix, Ref<Texture>>;

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color c) { Set(name, Vector4{c.r, c.g, c.b, c.a}); }
  void SetMatrix(std::string_view name, const Matrix& value) { Set(name, value); }
  void SetTexture(std::string_view name, Ref<Texture> value) { Set(name, value); }

  float GetFloat(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  /// Null when it is not set.
  const Value* Find(std::string_view name) const;
  /// Lets `change` replace each texture that is set.
  void ChangeTextures(const std::function<void(Ref<Texture>&)>& change);
  /// All that are set, by name.
  const auto& All() const { return values; }

 private:
  void Set(std::string_view name, Value value);

  std::map<std::string, Value, std::less<>> values;
};

/// In content: an object of numbers, four-number lists, "#" colours and sprite paths.
void ReadContent(PropertyBlock& block, const Json& json, const Reader& reader);

/// A shader with values for its uniforms, shared by every renderer that uses it. The stock ones
/// are in content/data/materials.json.
class Material final : public Asset {
 public:
  static void Describe(Schema<Material>& schema);

  Ref<TextAsset> Shader() const { return shader; }
  PropertyBlock& Properties() { return properties; }
  const PropertyBlock& Properties() const { return properties; }

 private:
  void OnLoaded() override;

  Ref<TextAsset> shader;
  PropertyBlock properties;
};

}  // namespace engine
