#include "pack/room.h"

namespace pack {
namespace {

Json Record(const Library& library, const Json& item) {
  const Asset& asset = library.Get(item["put"]);
  if (asset.kind != Kind::Template) throw ContentError(asset.path + " is not a template");
  std::vector<double> position = item.value("at", Json{0, 0});
  if (position.size() != 2 && position.size() != 3) {
    throw ContentError("\"at\" must be [x, y] or [x, y, z]");
  }
  position.resize(3);
  Json record{{"name", asset.Name()},
              {"guid", asset.guid},
              {"path", asset.path},
              {"pos", position},
              {"rot", {0, 0, 0, 1}}};
  for (const auto& [key, value] : item.items()) {
    if (key != "put" && key != "at") record[key] = value;
  }
  return record;
}

void MakeRecords(const Library& library, Json& value) {
  if (!value.is_structured()) return;
  if (value.contains("put")) value = Record(library, value);
  for (auto& member : value.items()) {
    At(member.key(), [&] { MakeRecords(library, member.value()); });
  }
}

}  // namespace

Json BuildRoom(const Library& library, Json placements) {
  Json room = placements.is_array() ? Json{{"items", placements}} : placements;
  MakeRecords(library, room);
  library.ResolveLinks(room);
  return room;
}

}  // namespace pack
