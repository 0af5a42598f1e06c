#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/schema.h"

/// What the engine does with the declarations of registered classes. Internal to the scene folder.
namespace engine::Classes {

/// Null when no concrete class has the name.
std::unique_ptr<Object> Create(std::string_view name);
/// A default object of the same class. Throws for a class that is not registered.
std::unique_ptr<Object> CreateLike(Object& original);

void ReadFields(Object& object, const Json& fields, const Reader& reader);
void CopyFields(Object& to, Object& from, const Remap& remap);

/// A component that `component` needs and `node` lacks, or null.
std::unique_ptr<Component> MissingRequirement(Component& component, const Node& node);

bool HasAction(Object& object, std::string_view name);
/// False when the object has no such action.
bool CallAction(Object& object, std::string_view name, const ActionArgument& argument);

}  // namespace engine::Classes
