/*
 * Holds a JSON value as a tree, with parsing, writing, lookup and editing. Parsing feeds the
 * library's events to a builder that keeps a stack of open containers and moves each finished one
 * into its parent. Reading never fails hard: a missing key or index gives one shared null, and the
 * conversions return a fallback or nothing. Editing instead changes a value of the wrong type into
 * the container it needs.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine {
namespace {

// Lookups return this very object for what is missing, and `Has` tells by its address.
const Json kNull;

void DumpText(const std::string& text, std::string& out) {
  // Invalid UTF-8 is replaced, since the library's default is to throw on it.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpNumber(double number, std::string& out) {
  // Just under 2^53, up to which a double holds every whole number. The limit also keeps the cast
  // to 64 bits in range.
  constexpr double kLargestExactInteger = 9e15;
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(number)) {
    out += "null";
  } else if (std::abs(number) < kLargestExactInteger && number == std::floor(number)) {
    out += std::to_string(static_cast<std::int64_t>(number));
  } else if (std::abs(number) < kLargestExactInteger && number == static_cast<float>(number)) {
    // Nearly every number was a float, whose shortest spelling is far shorter than a double's.
    out += fmt::format("{}", static_cast<float>(number));
  } else {
    out += fmt::format("{}", number);
  }
}

}  // namespace

/// Grows a value from the parser's events, and stops it where the nesting gets too deep.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json Take() { return std::move(root); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Object()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    open.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  struct Level {
    Json value;
    std::string key;
    /// Spares a huge object the search for a repeated key.
    std::unordered_map<std::string, std::size_t> places;
  };

  bool Open(Json container) {
    open.emplace_back().value = std::move(container);
    // Returning false makes the parser stop, so the whole parse fails.
    return open.size() <= kMaxDepth;
  }
  bool Close() {
    // The value must leave the stack before `Add`, which puts it into whatever container is then
    // on top.
    Json finished = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(finished));
  }
  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Level& level = open.back(); level.value.IsArray()) {
      level.value.items.push_back(std::move(value));
    } else {
      std::vector<Member>& members = level.value.members;
      // The map copies the key, so it can still be moved into the member. A repeated key keeps its
      // first place and takes the last value: {"a":1,"b":2,"a":3} becomes a = 3, b = 2.
      const auto [place, isNew] = level.places.try_emplace(level.key, members.size());
      if (isNew) members.push_back({std::move(level.key), {}});
      members[place->second].value = std::move(value);
    }
    return true;
  }

  Json root;
  std::vector<Level> open;
};

Json::Json() = default;
Json::Json(Type type, double number) : type(type), number(number) {}
Json::Json(std::string text) : type(Type::String), text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Vector2 vector) : Json(Array({vector.x, vector.y})) {}
Json::Json(Vector3 vector) : Json(Array({vector.x, vector.y, vector.z})) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking `other` by value makes it safe to assign a value one of its own parts, because the part
// is copied or moved out before the old contents go.
Json& Json::operator=(Json other) noexcept {
  type = other.type;
  number = other.number;
  text.swap(other.text);
  items.swap(other.items);
  members.swap(other.members);
  return *this;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object(Type::Object, 0);
  // Goes through `Set`, so a repeated key keeps only its last value.
  for (const Member& member : members) object.Set(member.key, member.value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array(Type::Array, 0);
  array.items = items;
  return array;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  // Text left over after the value fails the parse too.
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  switch (type) {
    case Type::Null:
      out += "null";
      break;
    case Type::Bool:
      out += AsBool() ? "true" : "false";
      break;
    case Type::Number:
      DumpNumber(number, out);
      break;
    case Type::String:
      DumpText(text, out);
      break;
    case Type::Array:
      out += '[';
      for (const Json& item : items) {
        // Items lie side by side, so the address tells the first one, which takes no comma.
        if (&item != items.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (const Member& member : members) {
        if (&member != members.data()) out += ',';
        DumpText(member.key, out);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

const Json& Json::operator[](std::string_view key) const {
  // Searches in order, and a value that is no object has no members to find. The reference holds
  // only until the members change.
  const auto it = std::ranges::find(members, key, &Member::key);
  return it == members.end() ? kNull : it->value;
}

const Json& Json::operator[](int index) const {
  return index >= 0 && index < std::ssize(items) ? items[index] : kNull;
}

// A key that is present with the value null still counts.
bool Json::Has(std::string_view key) const { return &(*this)[key] != &kNull; }
int Json::Size() const { return static_cast<int>(items.size() + members.size()); }
std::span<const Json> Json::Items() const { return items; }
std::span<const Json::Member> Json::Members() const { return members; }

// A bool is kept in `number`, so both types share the test. The string "true" gives the fallback.
bool Json::AsBool(bool fallback) const { return IsBool() || IsNumber() ? number != 0 : fallback; }
std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? text : std::string(fallback);
}

std::optional<double> Json::ToDouble() const {
  double value = number;
  if (IsString()) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole string must be the number: "12" converts, "12px" and "" do not.
    if (error != std::errc{} || stop != end) return std::nullopt;
  } else if (!IsNumber()) {
    return std::nullopt;
  }
  // Parsing accepts "inf" and "nan", which are turned away here.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> Json::ToInt() const {
  const std::optional<double> value = ToDouble();
  // Checked before the cast, which is undefined for a double out of range. The cast then drops the
  // fraction, so 2.9 gives 2 and -2.9 gives -2.
  if (!value || std::abs(*value) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<float> Json::ToFloat() const {
  const std::optional<double> value = ToDouble();
  if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<Vector2> Json::ToVector2() const {
  // Needs no size check, as a missing item is null and converts to nothing. Items past the second
  // are ignored.
  const std::optional<float> x = (*this)[0].ToFloat();
  const std::optional<float> y = (*this)[1].ToFloat();
  if (!x || !y) return std::nullopt;
  return Vector2{*x, *y};
}

std::optional<Vector3> Json::ToVector3() const {
  const std::optional<Vector2> xy = ToVector2();
  const std::optional<float> z = (*this)[2].ToFloat();
  if (!xy || !z) return std::nullopt;
  return Vector3{*xy, *z};
}

Json& Json::Set(std::string_view key, Json value) {
  Edit(key) = std::move(value);
  return *this;
}

Json& Json::Push(Json item) {
  // Anything but an array is discarded, not kept as the first item.
  if (!IsArray()) *this = Array();
  items.push_back(std::move(item));
  return *this;
}

bool Json::Remove(std::string_view key) {
  const auto it = std::ranges::find(members, key, &Member::key);
  if (it == members.end()) return false;
  members.erase(it);
  return true;
}

Json& Json::Edit(std::string_view key) {
  // Replaces a value of another type, losing what it held.
  if (!IsObject()) *this = Object();
  const auto it = std::ranges::find(members, key, &Member::key);
  if (it != members.end()) return it->value;
  // A new key starts as null. Adding may move all members, so a reference returned earlier must
  // not be used after it.
  members.push_back({std::string(key), {}});
  return members.back().value;
}

bool Json::operator==(const Json& other) const {
  // Members compare in order, so objects with the same pairs in another order are unequal.
  return type == other.type && number == other.number && text == other.text &&
         items == other.items && members == other.members;
}

}  // namespace engine
