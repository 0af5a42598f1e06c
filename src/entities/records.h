#pragma once

#include <optional>
#include <vector>

#include "entities/entity.h"

/// What many entities' records have in common. A holder brings back what it held with
/// `IEntity::RestoreChild` and `RestoreChildren`.
namespace zorpa::Records {

/// `node`, or an empty object in place of none.
inline Json OrNew(Json node) { return node.IsObject() ? node : Json::Object(); }

/// An array of the entities' records, leaving out those that are gone or give none.
template <class T>
Json Of(const std::vector<Ref<T>>& entities) {
  Json records = Json::Array();
  for (const Ref<T>& entity : entities) {
    if (!entity || entity->IsBeingDestroyed()) continue;
    if (Json record = entity->ToJSON({}); !record.IsNull()) records.Push(std::move(record));
  }
  return records;
}

/// The way back from `Of` for the built-in parts of an object: each joins `room` and reads the
/// record that it wrote, if it wrote one.
void RestoreParts(const std::vector<Ref<IEntity>>& parts, const Json& records,
                  Ref<InteractiveSystem> room);

/// A prop's "state", which is stored as decimal text. Nothing unless it spells 0 or more.
void WriteState(Json& record, int state);
std::optional<int> ReadState(const Json& record);

/// `[x, y, z, w]`. What is no rotation reads as none.
Json FromRotation(Quaternion rotation);
Quaternion ToRotation(const Json& value);

}  // namespace zorpa::Records
