/*
 * Keeps uniform values by name and fills them from JSON. The setters store one variant for each
 * name, and the typed getters look it up through `Find` and fall back to zero or null. The JSON
 * reader picks a setter by the shape of each member, and a material joins such a block to a
 * shader, without which loading fails.
 */
#include "engine/render/material.h"

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

template <class T>
T ValueOr(const PropertyBlock::Value* value, T fallback) {
  // `std::get_if` accepts a null pointer and answers null, so a name that is not set and one that
  // holds another type both end in the fallback.
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

template <class T>
T Read(const Json& json, const Reader& reader) {
  T value{};
  ReadValue(value, json, reader);
  return value;
}

}  // namespace

void PropertyBlock::Set(std::string_view name, Value value) {
  // A second value under the same name replaces the first, even one of another type.
  values.insert_or_assign(std::string(name), value);
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  const auto found = values.find(name);
  return found == values.end() ? nullptr : &found->second;
}

void PropertyBlock::ChangeTextures(const std::function<void(Ref<Texture>&)>& change) {
  for (auto& [name, value] : values) {
    if (auto* texture = std::get_if<Ref<Texture>>(&value)) change(*texture);
  }
}

float PropertyBlock::GetFloat(std::string_view name) const { return ValueOr(Find(name), 0.f); }

Vector4 PropertyBlock::GetVector(std::string_view name) const {
  return ValueOr(Find(name), Vector4{0});
}

Color PropertyBlock::GetColor(std::string_view name) const {
  // Colours are stored as vectors, so one written as "#" text or as four numbers reads the same
  // way here.
  const Vector4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Ref<Texture> PropertyBlock::GetTexture(std::string_view name) const {
  return ValueOr(Find(name), Ref<Texture>{});
}

void ReadContent(PropertyBlock& block, const Json& json, const Reader& reader) {
  if (!json.IsObject()) reader.Fail("expected an object");
  for (const auto& [name, value] : json.Members()) {
    const Reader at = reader.At(name);
    if (value.IsArray()) {
      block.SetVector(name, Read<Vector4>(value, at));
    } else if (!value.IsString()) {
      // Whatever is neither a list nor a string lands here, so it is the float reader that meets a
      // boolean or a nested object.
      block.SetFloat(name, Read<float>(value, at));
    } else if (value.AsString().starts_with('#')) {
      block.SetColor(name, Read<Color>(value, at));
    } else {
      block.SetTexture(name, Read<Ref<Sprite>>(value, at)->GetTexture());
    }
  }
}

void Material::Describe(Schema<Material>& schema) {
  schema.Field("shader", &Material::shader).Field("properties", &Material::properties);
}

void Material::OnLoaded() {
  if (!shader) throw ContentError("a material needs a shader");
}

}  // namespace engine
