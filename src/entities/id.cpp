/*
 * Translates the names used in content into enumeration values, and holds the lists of kinds that
 * a filter accepts. KindMembers gathers the named values range by range, and ReadKind and
 * ListMembers build their tables from such ranges once, at first use. IFilter keeps each id a
 * single time, so removing it once is enough. JsonParameter writes its pairs into a record.
 */
#include "entities/id.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace zorpa {
namespace {

/// The members of an enumeration whose values are kinds, which come in a few clusters.
template <class Enum>
std::vector<engine::EnumMember<Enum>> KindMembers() {
  using engine::EnumMembersBetween;
  std::vector<engine::EnumMember<Enum>> members;
  // A kind outside these ranges is not found by its name, so a new one must fall within a range,
  // get its own, or be appended as ReadKind does.
  for (const auto& cluster :
       {EnumMembersBetween<Enum, -1, ID::SPOON>(),
        EnumMembersBetween<Enum, ID::CHARACTER, ID::SIMPLE_PET_MOUTH>(),
        EnumMembersBetween<Enum, ID::CHARACTER_PALETTE, ID::PALETTE>(),
        EnumMembersBetween<Enum, ID::NEW_BORN_BABY_MOUTH, ID::NEW_BORN_BABY_MOUTH>(),
        EnumMembersBetween<Enum, ID::CREATOR_PALETTE, ID::GLITTERPAPER>(),
        EnumMembersBetween<Enum, ID::SCISSOR, ID::OILSPRAY>(),
        EnumMembersBetween<Enum, ID::ANIMATION_PALETTE, ID::HOVER_ANIM>()}) {
    members.insert(members.end(), cluster.begin(), cluster.end());
  }
  return members;
}

}  // namespace

void ID::ReadKind(int& kind, const Json& json, const engine::Reader& reader) {
  static const auto kinds = [] {
    auto members = KindMembers<Kind>();
    members.push_back({"HAIRSPRAY", HAIRSPRAY});
    return members;
  }();
  const auto found = std::ranges::find(kinds, json.AsString(), &engine::EnumMember<Kind>::name);
  // Fail must not return, because the next statement reads through found. The comparison is exact,
  // so a name in other letter case fails too.
  if (found == kinds.end()) reader.Fail(json.Dump() + " is no kind of entity");
  kind = found->value;
}

std::span<const engine::EnumMember<HoverID>> ID::ListMembers(HoverID) {
  static const auto members = KindMembers<HoverID>();
  return members;
}

std::span<const engine::EnumMember<MergeID>> ID::ListMembers(MergeID) {
  // NACHOS is the upper bound, so a value added after it needs a new bound here.
  static const auto members = engine::EnumMembersBetween<MergeID, 0, int(MergeID::NACHOS)>();
  return members;
}

void IFilter::AddInteractors(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (!IsMatch(id)) interactors.push_back(id);
  }
}

void IFilter::RemoveInteractors(const std::vector<int>& ids) {
  for (const int id : ids) std::erase(interactors, id);
}

bool IFilter::IsMatch(int id) const {
  return std::ranges::find(interactors, id) != interactors.end();
}

void JsonParameter::Describe(engine::Schema<JsonParameter>& schema) {
  schema.Field("Key", &JsonParameter::Key).Field("Value", &JsonParameter::Value);
}

Json JsonParameter::GenerateJSON(const std::vector<JsonParameter>& parameters, Json node) {
  // A null node comes back as an empty object even when there are no parameters.
  if (node.IsNull()) node = Json::Object();
  for (const JsonParameter& parameter : parameters) node.Set(parameter.Key, parameter.Value);
  return node;
}

}  // namespace zorpa
