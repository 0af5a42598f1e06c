/*
 * Turns the JSON of animation states into an `AnimationLayer` and carries animated values between
 * clips and nodes. `ReadContent` reads a state from each member; within a state, a key that is no
 * setting becomes a track. At play time `SlotUnder` finds the node of a track, `Evaluate` gives
 * the track's value at a time, and `Read` and `Write` take values from the node and put them
 * there. Both use the node and its components unchecked, so `Exists` has to be true first.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cctype>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Property = AnimatedProperty;

// In seconds. A clip time that rounding leaves just short of a stepped key still counts as having
// reached it, or the old sprite would stay for a step more.
constexpr float kKeySlack = 1e-4f;

bool Steps(Property property) {
  return property == Property::Sprite || property == Property::Active;
}

AnimatedValue Numbers(float x, float y = 0) { return {{x, y, 0, 0}}; }
AnimatedValue Numbers(Vector2 value) { return Numbers(value.x, value.y); }
AnimatedValue Numbers(Color color) { return {{color.r, color.g, color.b, color.a}}; }

// 350 becomes -10, so a blend from there to 0 turns 10 degrees and not 350.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

Vector2 PlaceOf(const Node& node) {
  const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
  return rect ? rect->AnchoredPosition() : Vector2(node.LocalPosition());
}

// Shifts instead of setting, so one way serves both kinds of place that `PlaceOf` reads, and z
// stays as it is.
void MoveBy(Node& node, Vector2 shift) {
  node.SetLocalPosition(node.LocalPosition() + Vector3(shift, 0));
}

void SetAngle(Node& node, int axis, float degrees) {
  Vector3 angles = node.LocalEulerAngles();
  angles[axis] = degrees;
  node.SetLocalEulerAngles(angles);
}

/// Calls `use` with the node's sprite renderer, or else its `Other`.
template <class Other, class Use>
auto WithPicture(const Node& node, Use use) {
  if (const auto renderer = node.GetComponent<SpriteRenderer>()) return use(*renderer);
  return use(*node.GetComponent<Other>());
}

Color ColorOf(const Node& node) {
  return WithPicture<Graphic>(node, [](auto& picture) { return picture.GetColor(); });
}

void SetColorOf(const Node& node, Color color) {
  WithPicture<Graphic>(node, [&](auto& picture) { picture.SetColor(color); });
}

template <class T>
T As(const Json& json, const Reader& reader) {
  T value{};
  ReadValue(value, json, reader);
  return value;
}

Vector4 ReadKey(AnimationTrack& track, const Json& json, const Reader& reader) {
  switch (track.property) {
    case Property::Scale:
      // A lone 1.5 scales x and y alike; anything else is read as a vector.
      if (json.IsNumber()) return Numbers(Vector2(json.AsFloat())).numbers;
      [[fallthrough]];
    case Property::Position:
    case Property::Move:
    case Property::Size:
      return Numbers(As<Vector2>(json, reader)).numbers;
    case Property::Color:
      return Numbers(As<Color>(json, reader)).numbers;
    case Property::Active:
      return Numbers(As<bool>(json, reader)).numbers;
    case Property::Sprite:
      // Sprites go to a list of their own, in the order of the keys, so that one index serves
      // both. The key itself holds zeros.
      track.sprites.push_back(As<Ref<Sprite>>(json, reader));
      return Vector4{0};
    default:
      return Numbers(As<float>(json, reader)).numbers;
  }
}

// "Arm:rotation" is the rotation of the node "Arm". The last colon divides, and without one the
// path is empty, which means the animator's own node. Keys that `ReadState` doesn't know end up
// here too, hence the wording of the failure.
AnimationTrack ReadTrack(const std::string& key, const Json& json, const Reader& reader) {
  const std::size_t colon = key.rfind(':');
  std::string name = colon == key.npos ? key : key.substr(colon + 1);
  if (!name.empty()) name[0] = char(std::toupper(name[0]));
  const std::optional<Property> property = ParseEnum<Property>(name);
  if (!property) reader.Fail("no such member of a state, and no property to animate");

  AnimationTrack track{colon == key.npos ? "" : key.substr(0, colon), *property};
  track.keyframes.Read(
      json, reader, [&](const Json& value, const Reader& at) { return ReadKey(track, value, at); });
  return track;
}

std::vector<AnimationEvent> ReadEvents(const Json& json, const Reader& reader) {
  if (!json.IsArray()) reader.Fail("expected a list");
  std::vector<AnimationEvent> events;
  for (const Json& item : json.Items()) {
    events.push_back({As<float>(item[0], reader), As<std::string>(item[1], reader), item[2]});
  }
  return events;
}

// With keys up to 0.5 and an event at 0.8 the length is 0.8, so the event is still reached.
// Without either it is 0.
float NaturalLength(const AnimationState& state) {
  float length = 0;
  for (const auto& track : state.tracks) length = std::max(length, track.keyframes.Length());
  for (const auto& event : state.events) length = std::max(length, event.time);
  return length;
}

AnimationState ReadState(const std::string& name, const Json& json, const Reader& reader) {
  if (!json.IsObject()) reader.Fail("expected an object");
  AnimationState state{name};
  for (const Json::Member& member : json.Members()) {
    const Reader at = reader.At(member.key);
    // Fills `field` only when the key is its own, and tells whether it was, so the chain below
    // stops at the first match.
    const auto reads = [&](std::string_view key, auto& field) {
      if (member.key == key) ReadValue(field, member.value, at);
      return member.key == key;
    };
    if (member.key == "events") {
      state.events = ReadEvents(member.value, at);
    } else if (!(reads("loop", state.loop) || reads("next", state.next) ||
                 reads("length", state.length) || reads("blend", state.blend) ||
                 reads("ease", state.ease) || reads("triggers", state.triggers) ||
                 reads("offset", state.offset))) {
      state.tracks.push_back(ReadTrack(member.key, member.value, at));
    }
  }
  // Has to wait until all members are read, since tracks and events come in any order. A given
  // length stands, even 0.
  if (!json.Has("length")) state.length = NaturalLength(state);
  return state;
}

}  // namespace

bool AnimatedSlot::Exists() const {
  if (!node) return false;
  const auto hasRenderer = [this] { return bool(node->GetComponent<SpriteRenderer>()); };
  switch (property) {
    case Property::Alpha:
      if (node->GetComponent<CanvasGroup>()) return true;
      [[fallthrough]];
    case Property::Color:
      return hasRenderer() || node->GetComponent<Graphic>();
    case Property::Sprite:
      return hasRenderer() || node->GetComponent<UiImage>();
    case Property::Size:
      return hasRenderer() || node->GetComponent<RectTransform>();
    default:
      return true;
  }
}

bool AnimatedSlot::IsStepped() const { return Steps(property); }

AnimatedValue AnimatedSlot::Read() const {
  switch (property) {
    case Property::Position:
      return Numbers(PlaceOf(*node));
    case Property::X:
      return Numbers(PlaceOf(*node).x);
    case Property::Y:
      return Numbers(PlaceOf(*node).y);
    // A move is relative and can't be read off the node; it rests at zero.
    case Property::Move:
      break;
    case Property::Rotation:
      return Numbers(SignedAngle(node->LocalEulerAngles().z));
    case Property::Turn:
      return Numbers(SignedAngle(node->LocalEulerAngles().y));
    case Property::Scale:
      return Numbers(Vector2(node->LocalScale()));
    case Property::Color:
      return Numbers(ColorOf(*node));
    case Property::Alpha:
      if (const auto group = node->GetComponent<CanvasGroup>()) return Numbers(group->Alpha());
      return Numbers(ColorOf(*node).a);
    case Property::Size:
      return Numbers(WithPicture<RectTransform>(*node, [](auto& shape) { return shape.Size(); }));
    case Property::Sprite:
      return {.sprite = WithPicture<UiImage>(*node, [](auto& shown) { return shown.GetSprite(); })};
    case Property::Active:
      return Numbers(node->ActiveSelf());
  }
  return {};
}

void AnimatedSlot::Write(const AnimatedValue& value, const AnimatedValue& previous) const {
  const Vector4 v = value.numbers;
  switch (property) {
    case Property::Position:
      return MoveBy(*node, Vector2(v) - PlaceOf(*node));
    case Property::X:
      return MoveBy(*node, {v.x - PlaceOf(*node).x, 0});
    // A single number travels in `v.x`, even when it is a y.
    case Property::Y:
      return MoveBy(*node, {0, v.x - PlaceOf(*node).y});
    case Property::Move:
      // From (0, 2) written before to (0, 5) now, the node goes up by 3. Whatever else moved it in
      // between is kept.
      return MoveBy(*node, v - previous.numbers);
    case Property::Rotation:
      return SetAngle(*node, 2, v.x);
    case Property::Turn:
      return SetAngle(*node, 1, v.x);
    case Property::Scale:
      return node->SetLocalScale({v.x, v.y, node->LocalScale().z});
    case Property::Color:
      return SetColorOf(*node, {v.r, v.g, v.b, v.a});
    case Property::Alpha:
      // The group goes first, as in `Read`, or the value at rest would come from one component and
      // be written to another.
      if (const auto group = node->GetComponent<CanvasGroup>()) return group->SetAlpha(v.x);
      return SetColorOf(*node, ColorOf(*node).WithAlpha(v.x));
    case Property::Size:
      return WithPicture<RectTransform>(*node, [&](auto& shape) { shape.SetSize(v); });
    case Property::Sprite:
      return WithPicture<UiImage>(*node, [&](auto& shown) { shown.SetSprite(value.sprite); });
    case Property::Active:
      return node->SetActive(v.x != 0);
  }
}

// "@Hand" is looked up with `FindBelow`, other paths with `Find`, and an empty path is `root`
// itself.
AnimatedSlot AnimationTrack::SlotUnder(Node& root) const {
  if (path.starts_with('@')) return {root.FindBelow(path.substr(1)), property};
  return {path.empty() ? Ref(&root) : root.Find(path), property};
}

AnimatedValue AnimationTrack::Evaluate(float time) const {
  if (!Steps(property)) return {keyframes.Evaluate(time)};
  const auto& keys = keyframes.keys;
  // Ends at the last key reached, or the first while none is: with keys at 0, 0.1 and 0.2, time
  // 0.15 gives index 1. There must be a key, and they must be in order of time.
  std::size_t index = 0;
  while (index + 1 < keys.size() && keys[index + 1].time <= time + kKeySlack) ++index;
  return {keys[index].value, sprites.empty() ? nullptr : sprites[index]};
}

const AnimationState* AnimationLayer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  return found == states.end() ? nullptr : &*found;
}

// A state that lists the trigger goes before one that has it as its name; among several the first
// in the content wins.
const AnimationState* AnimationLayer::FindByTrigger(std::string_view trigger) const {
  for (const AnimationState& state : states) {
    if (std::ranges::find(state.triggers, trigger) != state.triggers.end()) return &state;
  }
  return Find(trigger);
}

void ReadContent(AnimationStates& states, const Json& json, const Reader& reader) {
  if (json.Members().empty()) reader.Fail("expected states by name");
  auto layer = std::make_shared<AnimationLayer>();
  for (const Json::Member& member : json.Members()) {
    layer->states.push_back(ReadState(member.key, member.value, reader.At(member.key)));
  }
  // Checked after reading, as `next` may name a later state. The animator follows `next` without a
  // test and relies on this.
  for (const AnimationState& state : layer->states) {
    if (state.next.empty() || layer->Find(state.next)) continue;
    reader.At(state.name).Fail("there is no state \"" + state.next + "\"");
  }
  // Replaced only at the end, so a failure on the way leaves `states` as it was.
  states = std::move(layer);
}

}  // namespace engine
