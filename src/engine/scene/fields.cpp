/*
 * Turns JSON into field values, and the references in it into pointers to live objects. A `Reader`
 * carries the place reached so far, for error messages, and the node where relative references
 * start; `At` makes the one for a nested value. `ReadRecord` hands the members of an object to
 * their declared fields, which may lead back here for nested records. Resolving a reference to an
 * asset can load it, so one read may start another before it ends.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/scene/assets.h"

namespace engine {
namespace {

/// "Head/Mouth" below `start`, else below each of its ancestors in turn, else the root itself.
Ref<Node> FindNearest(Node& start, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  const auto below = [&](const auto& self, Node& node) -> Ref<Node> {
    if (const Ref<Node> found = node.Find(path)) return found;
    for (const auto& child : node.OwnedChildren()) {
      if (const Ref<Node> found = self(self, *child)) return found;
    }
    return nullptr;
  };
  // Each round searches the whole subtree of one more ancestor, so a match close to `start` wins
  // over one further up.
  for (Ref<Node> node = &start; node; node = node->Parent()) {
    if (const Ref<Node> found = below(below, *node)) return found;
  }
  const Ref<Node> root = start.Root();
  // `Find` looks below a node, so the root's own name is cut off first: "Body/Head" on a root
  // "Body" leaves "Head". For "Body" alone, the `min` gives 4 instead of 5, as `substr` throws
  // beyond the end.
  return root->Name() == name ? root->Find(path.substr(std::min(name.size() + 1, path.size())))
                              : nullptr;
}

/// Cuts a trailing ":2" off a reference.
int TakeOrdinal(std::string& reference) {
  // "Head:2" gives 2 and leaves "Head". Without a colon the ordinal is 1, and it stays 1 when no
  // number follows the colon, as `from_chars` then leaves it alone; the tail is cut off all the
  // same.
  int ordinal = 1;
  if (const std::size_t colon = reference.rfind(':'); colon != reference.npos) {
    std::from_chars(reference.data() + colon + 1, reference.data() + reference.size(), ordinal);
    reference.resize(colon);
  }
  return ordinal;
}

/// Between `least` and four numbers; the rest keep their defaults.
Vector4 ReadNumbers(const Json& json, int least, int most, const Reader& reader,
                    Vector4 numbers = Vector4{0}) {
  if (!json.IsArray() || json.Size() < least || json.Size() > most) {
    reader.Fail("expected a list of " + std::to_string(most) + " numbers, not " + json.Dump());
  }
  // `numbers` comes in holding the defaults: [1, 2] read as a `Vector3` leaves z at 0, while a
  // colour of three channels keeps an alpha of 1.
  for (int i = 0; i < json.Size(); ++i) ReadContent(numbers[i], json[i], reader);
  return numbers;
}

}  // namespace

// Item 2 of the field "items" in "ui/menu" becomes "ui/menu.items.2". The node is passed on, so
// nested references start from the same one.
Reader Reader::At(std::string_view step) const {
  return Reader(place + "." + std::string(step), node);
}

void Reader::Fail(std::string_view problem) const {
  throw ContentError(place + ": " + std::string(problem));
}

Object* Reader::Resolve(const Json& reference, bool (*fits)(Object&)) const {
  if (reference.IsNull()) return nullptr;
  if (!reference.IsString()) Fail("expected a reference, not " + reference.Dump());
  std::string text = reference.AsString();
  if (text.empty()) return nullptr;

  int ordinal = TakeOrdinal(text);
  Ref<Object> target;
  // Plain text is an asset path. A leading '.' or '@' needs a node to start from, so in a data
  // asset such a reference ends in the failure below.
  if (!text.starts_with('.') && !text.starts_with('@')) {
    target = Assets::Load(text);
  } else if (node) {
    target = text[0] == '@' ? FindNearest(*node, text.substr(1)) : node->Find(text);
  }
  if (!target) Fail("nothing is at " + reference.Dump());

  if (fits(*target)) return target.Get();
  if (const Ref<Node> found = target.As<Node>()) {
    for (const auto& component : found->OwnedComponents()) {
      // Only components that fit are counted. With components A, B, A and a field for A, ":2" goes
      // from 2 to 1 at the first, passes over B, and reaches 0 at the last.
      if (fits(*component) && --ordinal == 0) return component.get();
    }
  }
  Fail(reference.Dump() + " is not of the class that this field holds");
}

void ReadContent(bool& value, const Json& json, const Reader& reader) {
  if (!json.IsBool()) reader.Fail("expected true or false, not " + json.Dump());
  value = json.AsBool();
}

void ReadContent(int& value, const Json& json, const Reader& reader) {
  value = json.AsInt();
  // Comparing after the conversion rejects fractions and other kinds of value in one go: 2.5
  // equals the JSON of no `int`.
  if (json != Json(value)) reader.Fail("expected a whole number, not " + json.Dump());
}

void ReadContent(float& value, const Json& json, const Reader& reader) {
  if (!json.IsNumber()) reader.Fail("expected a number, not " + json.Dump());
  value = json.AsFloat();
}

void ReadContent(std::string& value, const Json& json, const Reader& reader) {
  if (!json.IsString()) reader.Fail("expected text, not " + json.Dump());
  value = json.AsString();
}

void ReadContent(Vector2& value, const Json& json, const Reader& reader) {
  value = Vector2{ReadNumbers(json, 2, 2, reader)};
}

void ReadContent(Vector3& value, const Json& json, const Reader& reader) {
  value = Vector3{ReadNumbers(json, 2, 3, reader)};
}

void ReadContent(Vector4& value, const Json& json, const Reader& reader) {
  value = ReadNumbers(json, 4, 4, reader);
}

void ReadContent(Color& value, const Json& json, const Reader& reader) {
  if (json.IsString()) {
    const std::optional<Color> parsed = Color::Parse(json.AsString());
    if (!parsed) reader.Fail(json.Dump() + " is no colour");
    value = *parsed;
  } else {
    const Vector4 channels = ReadNumbers(json, 3, 4, reader, Vector4{1});
    value = {channels.x, channels.y, channels.z, channels.w};
  }
}

void ReadContent(Rect& value, const Json& json, const Reader& reader) {
  const Vector4 numbers = ReadNumbers(json, 4, 4, reader);
  value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

void ReadContent(Layer& value, const Json& json, const Reader& reader) {
  const auto known = Assets::Settings()["layers"].Items();
  // "Default" needs no entry in the settings.
  if (json != Json("Default") && std::ranges::find(known, json) == known.end()) {
    reader.Fail(json.Dump() + " is not among the layers in settings.json");
  }
  value = Layer(json.AsString());
}

void ReadContent(LayerMask& value, const Json& json, const Reader& reader) {
  std::vector<Layer> layers;
  // Going through the list reader checks each layer against the settings and puts its index in the
  // error's place. An empty list gives the empty mask.
  ReadValue(layers, json, reader);
  value = LayerMask::None();
  for (const Layer layer : layers) value = value.With(layer);
}

void ReadContent(Json& value, const Json& json, const Reader&) { value = json; }

// Goes by the members in the content, so a field that is not mentioned keeps the value it had, and
// a misspelt name is an error instead of being passed over.
void detail::ReadRecord(const FieldList& fields, void* record, const Json& json,
                        const Reader& reader) {
  if (!json.IsObject()) reader.Fail("expected an object, not " + json.Dump());
  for (const auto& [name, value] : json.Members()) {
    const auto field = std::ranges::find(fields, name, &Field::Name);
    if (field == fields.end()) reader.Fail("unknown field \"" + name + "\"");
    (*field)->Read(record, value, reader.At(name));
  }
}

}  // namespace engine
