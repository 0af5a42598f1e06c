#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A JSON value that is safe to read whatever a file held: a missing or wrongly typed member, at
/// any depth, reads as null, and null reads as the fallback. Objects keep insertion order.
class Json {
 public:
  struct Member;
  static constexpr int kMaxDepth = 96;

  Json();
  Json(std::nullptr_t) : Json() {}
  template <class T>
    requires std::is_arithmetic_v<T>
  Json(T value) : Json(std::same_as<T, bool> ? Type::Bool : Type::Number, double(value)) {}
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  /// Vectors are arrays of numbers.
  Json(Vector2 vector);
  Json(Vector3 vector);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  /// `Json::Object({{"name", "Cup"}, {"pos", position}})`.
  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});

  /// Nothing for text that is not JSON or is nested deeper than `kMaxDepth`.
  static std::optional<Json> Parse(std::string_view text);
  /// Compact, and the same in every locale.
  std::string Dump() const;

  bool IsNull() const { return type == Type::Null; }
  bool IsBool() const { return type == Type::Bool; }
  bool IsNumber() const { return type == Type::Number; }
  bool IsString() const { return type == Type::String; }
  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }

  const Json& operator[](std::string_view key) const;
  const Json& operator[](int index) const;
  /// True for a member that is present, even as null.
  bool Has(std::string_view key) const;
  /// The number of items or members.
  int Size() const;
  /// Empty unless this is an array.
  std::span<const Json> Items() const;
  /// Empty unless this is an object.
  std::span<const Member> Members() const;

  /// A number other than 0 reads as true.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const { return ToInt().value_or(fallback); }
  float AsFloat(float fallback = 0) const { return ToFloat().value_or(fallback); }
  std::string AsString(std::string_view fallback = {}) const;

  /// Nothing unless this is a finite number that fits, or text that spells one.
  std::optional<int> ToInt() const;
  std::optional<float> ToFloat() const;
  /// Nothing unless this is an array that begins with enough such numbers.
  std::optional<Vector2> ToVector2() const;
  std::optional<Vector3> ToVector3() const;

  /// Replaces a member in its place or appends it. What is not an object becomes one.
  Json& Set(std::string_view key, Json value);
  /// Appends an item. What is not an array becomes one.
  Json& Push(Json item);
  bool Remove(std::string_view key);
  /// A member to change in place, added as null if missing. Valid until the next change here.
  Json& Edit(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };
  class Builder;

  Json(Type type, double number);
  std::optional<double> ToDouble() const;
  void DumpTo(std::string& out) const;

  Type type = Type::Null;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine
