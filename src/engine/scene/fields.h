#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace engine {

/// Content that the code can't read. The text names the asset and the place.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where in the content a value is being read.
class Reader {
 public:
  /// `node` is what references inside a tree start from; null in a data asset.
  explicit Reader(std::string place, Node* node = nullptr) : place(std::move(place)), node(node) {}

  /// The reader of a member or an item.
  Reader At(std::string_view step) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  /// The node, component or asset that a reference names and `fits` accepts; null for null.
  Object* Resolve(const Json& reference, bool (*fits)(Object&)) const;

 private:
  std::string place;
  Node* node;
};

/// From each object of a tree to its counterpart in a copy.
using Remap = std::unordered_map<const Object*, Object*>;

// A type with a form of its own in content declares such an overload beside itself.
void ReadContent(bool& value, const Json& json, const Reader& reader);
void ReadContent(int& value, const Json& json, const Reader& reader);
void ReadContent(float& value, const Json& json, const Reader& reader);
void ReadContent(std::string& value, const Json& json, const Reader& reader);
void ReadContent(Vector2& value, const Json& json, const Reader& reader);
void ReadContent(Vector3& value, const Json& json, const Reader& reader);
void ReadContent(Vector4& value, const Json& json, const Reader& reader);
void ReadContent(Color& value, const Json& json, const Reader& reader);
void ReadContent(Rect& value, const Json& json, const Reader& reader);
void ReadContent(Layer& value, const Json& json, const Reader& reader);
void ReadContent(LayerMask& value, const Json& json, const Reader& reader);
void ReadContent(Json& value, const Json& json, const Reader& reader);

/// One declared field of a class or a record.
class Field {
 public:
  explicit Field(std::string_view name) : name(name) {}
  virtual ~Field() = default;

  std::string_view Name() const { return name; }
  virtual void Read(void* owner, const Json& json, const Reader& reader) const = 0;
  virtual void Copy(void* to, const void* from, const Remap& remap) const = 0;

 private:
  std::string_view name;
};
using FieldList = std::vector<std::unique_ptr<Field>>;

template <class T>
class Schema;

/// A type that declares its own fields.
template <class T>
concept Described = requires(Schema<T>& schema) { T::Describe(schema); };

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
const FieldList& RecordFields();
void ReadRecord(const FieldList& fields, void* record, const Json& json, const Reader& reader);

template <class T>
void PointAt(Ref<T>& ref, Object* object) {
  ref = dynamic_cast<T*>(object);
}
template <class T>
void ReadRef(Ref<T>& ref, const Json& json, const Reader& reader) {
  PointAt(ref, reader.Resolve(json, [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; }));
}

}  // namespace detail

/// Reads any field type: those above, an enumeration, a `Ref`, a `Described` record, or a vector,
/// optional or map by text of one. A record's `void Check(const Reader&) const` runs after it.
template <class T>
void ReadValue(T& value, const Json& json, const Reader& reader) {
  if constexpr (requires { ReadContent(value, json, reader); }) {
    ReadContent(value, json, reader);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<T> member = ParseEnum<T>(json.AsString());
    if (!member) reader.Fail(json.Dump() + " is no " + TypeName(typeid(T)));
    value = *member;
  } else if constexpr (detail::kIs<T, Ref>) {
    detail::ReadRef(value, json, reader);
  } else if constexpr (detail::kIs<T, std::optional>) {
    value.reset();
    if (!json.IsNull()) ReadValue(value.emplace(), json, reader);
  } else if constexpr (detail::kIs<T, std::vector>) {
    if (!json.IsArray()) reader.Fail("expected a list");
    value.clear();
    for (int i = 0; i < json.Size(); ++i) {
      typename T::value_type item{};
      ReadValue(item, json[i], reader.At(std::to_string(i)));
      value.push_back(std::move(item));
    }
  } else if constexpr (detail::kIs<T, std::map>) {
    if (!json.IsObject()) reader.Fail("expected an object");
    value.clear();
    for (const auto& member : json.Members()) {
      typename T::key_type key{};
      ReadValue(key, Json(member.key), reader);
      ReadValue(value[key], member.value, reader.At(member.key));
    }
  } else {
    static_assert(Described<T>, "this type can't be a field: give it a Describe or a ReadContent");
    detail::ReadRecord(detail::RecordFields<T>(), &value, json, reader);
    if constexpr (requires { value.Check(reader); }) value.Check(reader);
  }
}

/// Copies a field deeply, pointing references into the copied tree at their counterparts.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
  if constexpr (detail::kIs<T, Ref>) {
    to = from;
    if (const auto it = remap.find(from.GetObject()); it != remap.end()) {
      detail::PointAt(to, it->second);
    }
  } else if constexpr (detail::kIs<T, std::optional>) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, remap);
  } else if constexpr (detail::kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
    to.clear();
    for (const auto& item : from) CopyValue(to.emplace_back(), item, remap);
  } else if constexpr (detail::kIs<T, std::map>) {
    to.clear();
    for (const auto& [key, item] : from) CopyValue(to[key], item, remap);
  } else if constexpr (Described<T>) {
    for (const auto& field : detail::RecordFields<T>()) field->Copy(&to, &from, remap);
  } else {
    to = from;
  }
}

}  // namespace engine
