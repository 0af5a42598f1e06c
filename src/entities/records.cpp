/*
 * Hands saved records back to the built-in parts of an object and converts small values to and
 * from JSON. RestoreParts walks the records in their saved order. Parts that write a record even
 * when empty take theirs by position, while the record of a held child goes to RestoreOccupant,
 * which chooses a part by distance.
 */
#include "entities/records.h"

#include <algorithm>

#include "entities/interactive_system.h"

namespace zorpa {
namespace {

bool HasRecord(const Ref<IEntity>& part) { return !part->ToJSON({}).IsNull(); }

/// Gives `{"child": …}` to the seat or hanger at which that child was saved.
void RestoreOccupant(std::vector<Ref<IEntity>> emptyParts, const Json& record) {
  const Vector2 place = record["child"]["pos"].ToVector2().value_or(Vector2{0});
  std::ranges::stable_sort(emptyParts, {}, [place](const Ref<IEntity>& part) {
    return glm::distance(part->Bounds().Center(), place);
  });
  for (const Ref<IEntity>& part : emptyParts) {
    // A part that an earlier record has filled now writes a record itself, and so is passed over.
    if (HasRecord(part)) continue;
    part->FromJSON(record);
    // A part may read the record and still stay empty; then the next nearest gets its turn.
    if (HasRecord(part)) return;
  }
}

}  // namespace

void Records::RestoreParts(const std::vector<Ref<IEntity>>& parts, const Json& records,
                           Ref<InteractiveSystem> room) {
  // Some parts always write a record. Seats and hangers write one only while they are occupied, so
  // the order alone can't say whose theirs is.
  std::vector<Ref<IEntity>> steady;
  std::vector<Ref<IEntity>> occasional;
  for (const Ref<IEntity>& part : parts) {
    if (!part) continue;
    part->SetISystem(room);
    (HasRecord(part) ? steady : occasional).push_back(part);
  }
  // With 5 records and 3 steady parts, 2 are spare, so at most 2 records that hold only a child go
  // to seats or hangers.
  int spare = records.Size() - static_cast<int>(steady.size());
  auto next = steady.begin();
  for (const Json& record : records.Items()) {
    if (spare > 0 && record.Size() == 1 && record.Has("child")) {
      --spare;
      RestoreOccupant(occasional, record);
    } else if (next != steady.end()) {
      (*next++)->FromJSON(record);
    }
  }
}

void Records::WriteState(Json& record, int state) { record.Set("state", std::to_string(state)); }

std::optional<int> Records::ReadState(const Json& record) {
  // An empty optional compares as not at least 0, so unreadable text and negative numbers both
  // give nothing.
  const std::optional<int> state = record["state"].ToInt();
  return state >= 0 ? state : std::nullopt;
}

Json Records::FromRotation(Quaternion rotation) {
  return Json::Array({rotation.x, rotation.y, rotation.z, rotation.w});
}

Quaternion Records::ToRotation(const Json& value) {
  const std::optional<Vector3> axis = value.ToVector3();
  const std::optional<float> w = value[3].ToFloat();
  if (!axis || !w) return engine::kNoRotation;
  const Quaternion rotation(*w, *axis);
  // A length of zero, infinity or NaN is not normal, and dividing by it would spoil the rotation.
  return std::isnormal(glm::length(rotation)) ? glm::normalize(rotation) : engine::kNoRotation;
}

}  // namespace zorpa
