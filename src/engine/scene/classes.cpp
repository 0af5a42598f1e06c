/*
 * Holds the table of registered classes and uses it to create objects by name and to read, copy
 * and call their declared members. Work on an existing object goes through its lineage, the
 * entries whose cast accepts it, which is found once per dynamic type and then cached. Registering
 * a new class drops that cache.
 */
#include "engine/scene/classes.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/guard.h"

namespace engine {
namespace {

/// A class and its registered bases.
using Lineage = std::vector<const ClassEntry*>;

struct Registry {
  // Lineages point at these entries, which a `std::map` leaves in place when others are added.
  std::map<std::string, ClassEntry, std::less<>> byName;
  std::unordered_map<const std::type_info*, Lineage> lineages;
};

// Built at the first call, so a class can register even during static initialisation, whatever the
// order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// Found by asking every class about the first object of a type, so no class names its base.
const Lineage& LineageOf(Object& object) {
  Registry& registry = TheRegistry();
  const auto [it, isNew] = registry.lineages.try_emplace(&typeid(object));
  if (isNew) {
    for (const auto& [name, entry] : registry.byName) {
      // The lineage follows the order of class names, not from base to derived, so of two members
      // with one name `FindMember` takes that of the alphabetically first class.
      if (entry.cast(object)) it->second.push_back(&entry);
    }
  }
  return it->second;
}

template <class Member>
struct Found {
  const Member* member = nullptr;
  void* owner = nullptr;
};

template <class Member>
Found<Member> FindMember(Object& object, std::vector<std::unique_ptr<Member>> Declarations::*list,
                         std::string_view name) {
  for (const ClassEntry* entry : LineageOf(object)) {
    for (const auto& member : entry->declarations.*list) {
      // A member takes an untyped pointer to the class that declared it, which may differ from the
      // address of the `Object`, hence the cast by the same entry.
      if (member->Name() == name) return {member.get(), entry->cast(object)};
    }
  }
  return {};
}

}  // namespace

void RegisterClass(ClassEntry entry) {
  Registry& registry = TheRegistry();
  const std::type_info& type = *entry.type;
  const auto [it, isNew] = registry.byName.try_emplace(TypeName(type), std::move(entry));
  if (*it->second.type != type) throw std::logic_error("two classes are named " + it->first);
  // The new class may be a base of types that already have a lineage.
  if (isNew) registry.lineages.clear();
}

std::unique_ptr<Object> Classes::Create(std::string_view name) {
  const auto it = TheRegistry().byName.find(name);
  return it != TheRegistry().byName.end() && it->second.create ? it->second.create() : nullptr;
}

std::unique_ptr<Object> Classes::CreateLike(Object& original) {
  for (const ClassEntry* entry : LineageOf(original)) {
    // Bases are in the lineage too, and creating one of them would lose the derived part, so only
    // the exact type will do.
    if (entry->type == &typeid(original) && entry->create) return entry->create();
  }
  throw std::logic_error(original.DebugName() + " can't be copied: its class is not registered");
}

void Classes::ReadFields(Object& object, const Json& fields, const Reader& reader) {
  for (const auto& [name, value] : fields.Members()) {
    const Found field = FindMember(object, &Declarations::fields, name);
    if (!field.member) reader.Fail("unknown field \"" + name + "\"");
    field.member->Read(field.owner, value, reader.At(name));
  }
}

void Classes::CopyFields(Object& to, Object& from, const Remap& remap) {
  for (const ClassEntry* entry : LineageOf(from)) {
    if (entry->declarations.fields.empty()) continue;
    // `to` must be of the class of `from` or derived from it, as the object from `CreateLike` is.
    void* target = entry->cast(to);
    const void* source = entry->cast(from);
    for (const auto& field : entry->declarations.fields) field->Copy(target, source, remap);
  }
}

std::unique_ptr<Component> Classes::MissingRequirement(Component& component, const Node& node) {
  for (const ClassEntry* entry : LineageOf(component)) {
    for (const auto requirement : entry->declarations.requirements) {
      if (auto needed = requirement(node)) return needed;
    }
  }
  return nullptr;
}

bool Classes::HasAction(Object& object, std::string_view name) {
  return FindMember(object, &Declarations::actions, name).member != nullptr;
}

bool Classes::CallAction(Object& object, std::string_view name, const ActionArgument& argument) {
  const Found action = FindMember(object, &Declarations::actions, name);
  if (action.member) Guard(&object, [&] { action.member->Call(action.owner, argument); });
  // Tells whether the action exists, not whether the call went well.
  return action.member != nullptr;
}

}  // namespace engine
