/*
 * Turns a hand-written list of placements into a room's saved records, and lists of residents into
 * character records. Each item's template is flattened, given a position and made into a record;
 * what it carries goes through the same steps, recursively, and into the holder's record where
 * that layout is known. Otherwise it is kept loose and listed after the other items. Placed values
 * only point at their JSON trees, so those trees must outlive them.
 */
#include "pack/room.h"

#include "pack/flatten.h"
#include "pack/layout.h"

namespace pack {
namespace {

// Keys used up in placing a thing; the rest of an item is copied into its record.
bool IsPlacementKey(const std::string& key) {
  return key == "put" || key == "at" || key == "with" || key == "on" || key == "x";
}

bool IsPile(const Placed& piece) { return !piece.Field("stackLine").is_null(); }

Placed HolderIn(const Placed& piece, const Json& item) {
  if (item.contains("on")) return piece.Named(item["on"]);
  for (const Placed& part : piece.Tree()) {
    if (part.RestingHeight()) return part;
  }
  // No part can hold things; PlaceOn then uses the piece's own height and Nest refuses, so the
  // thing is listed loose.
  return piece;
}

/// Where in a piece's record the state of `part` goes; null when this tool can't tell.
Json* RecordOf(const Placed& part, const Placed& piece, Json& record) {
  if (part.node == piece.node) return &record;
  if (!piece.Is("Wrapper") && !piece.Is("IETable")) return nullptr;
  // Only entities count: with children plain, A and B, of which the last two are entities, a part
  // within B is at index 1. Indexing a missing entry creates it, with nulls before it.
  size_t index = 0;
  for (const Placed& child : piece.Children()) {
    for (const Placed& below : child.Tree()) {
      if (below.node == part.node && child.IsEntity()) {
        return RecordOf(part, child, record["children"][index]);
      }
    }
    if (child.IsEntity()) ++index;
  }
  return nullptr;
}

/// Puts a thing into its holder's record. False for a holder whose record this tool doesn't know.
bool Nest(const Json& thing, const Placed& holder, Json* record) {
  if (!record || !holder.RestingHeight() || holder.Is("IEBed")) return false;
  if (IsPile(holder)) {
    if (!holder.Is("IOStack")) return false;
    (*record)["stacked child"] = thing;
  } else if (holder.Is("IOChair")) {
    if (record->contains("child")) throw ContentError("that seat is taken");
    (*record)["child"] = thing;
  } else {
    (*record)["children"].push_back(thing);
  }
  return true;
}

/// Gives a box without a size its sprite's bounds, as the game will.
Json WithFittedBox(const Library& library, Json node) {
  const Json path = Placed(node, 0, 0, 0).Field("sprite");
  if (path.is_null()) return node;
  const Json& sprite = library.Get(path).source;
  const double height = sprite.at("size").at(1);
  const double pivot = sprite.at("pivot").at(1);
  for (Json& component : node["components"]) {
    Json& fields = component["fields"];
    if (component["class"] != "BoxCollider" || fields.contains("size")) continue;
    fields["size"] = sprite["size"];
    // Centres the box on the picture: height 2 with pivot 0 gives an offset of 1, and pivot 0.5
    // gives 0.
    fields["offset"] = {0, (0.5 - pivot) * height};
  }
  return node;
}

class RoomBuilder {
 public:
  RoomBuilder(const Library& library, const Asset* scene)
      : library(library),
        sceneTree(scene ? FlattenNode(library, *scene)
                        : Json{{"components", Json::array()}, {"children", Json::array()}}) {}

  Json Build(Json room) {
    Json items = Json::array();
    for (const Json& item : room.value("items", Json::array())) {
      At(item.value("put", item.value("in", "")), [&] {
        if (item.contains("in")) return PlaceOn(Scene().Named(item["in"]), nullptr, item);
        items.push_back(Record(item));
      });
    }
    // The raw items must go first, or ExpandNested would turn them into records again. It can add
    // to `loose` too, so that is emptied only after it.
    room.erase("items");
    ExpandNested(room);
    for (Json& record : loose) items.push_back(std::move(record));
    room["items"] = std::move(items);
    return room;
  }

 private:
  Placed Scene() const { return {sceneTree, 0, 0, 0}; }

  Placed Template(const Json& item) {
    const Asset& asset = library.Get(item.at("put"));
    if (asset.kind != Kind::Template) throw ContentError(asset.path + " is not a template");
    // Flattened once per template. A map doesn't move its elements, so Placed values pointing at a
    // tree stay good when nested things add more.
    if (!trees.contains(asset.path)) {
      trees[asset.path] = WithFittedBox(library, FlattenNode(library, asset));
    }
    return {trees[asset.path], 0, 0, 0};
  }

  Json Record(const Json& item) {
    Placed thing = Template(item);
    const std::vector<double> at = item.value("at", Json{0, 0});
    if (at.size() != 2 && at.size() != 3) throw ContentError("\"at\" must be [x, y] or [x, y, z]");
    thing.x = at[0];
    thing.y = at[1];
    // The depth is asked for where the thing stands, so x and y must be set before.
    thing.z = at.size() == 3 ? at[2] : DepthIn(Scene(), thing);

    const Asset& asset = library.Get(item["put"]);
    Json record{{"name", asset.Name()},
                {"guid", asset.guid},
                {"path", asset.path},
                {"pos", {thing.x, thing.y, thing.z}},
                {"rot", {0, 0, 0, 1}}};
    for (const auto& [key, value] : item.items()) {
      // Copied over the members above, so an item may state its own name or rot.
      if (!IsPlacementKey(key)) ExpandNested(record[key] = value);
    }
    // Comes last so that carried things are added to a hand-written `children` and not overwritten
    // by it.
    PlaceOn(thing, &record, item);
    return record;
  }

  /// Turns each `{"put": …}` inside a hand-written part of a record into a record.
  void ExpandNested(Json& value) {
    if (value.contains("put")) {
      value = Record(value);
    } else if (value.is_structured()) {
      for (auto& member : value.items()) At(member.key(), [&] { ExpandNested(member.value()); });
    }
  }

  /// Stands what is listed "with" a piece on it. `record` is null for a fixture of the scene.
  void PlaceOn(const Placed& piece, Json* record, const Json& item) {
    Json things = item.value("with", Json::array());
    if (things.size() > 1 && IsPile(piece)) {
      // A pile takes one thing, so the rest moves onto that: [a, b, c] becomes a with [b, c], and
      // if a is a pile too, b with [c].
      things[0]["with"] = Json(things.begin() + 1, things.end());
      things = Json::array({things[0]});
    }
    for (Json thing : things) {
      At(thing.value("put", ""), [&] {
        const Placed holder = HolderIn(piece, thing);
        // The template stands at 0, so its bottom is relative: a resting height of 1.2 and a
        // bottom of -0.3 give y 1.5. Three numbers in "at" keep Record from asking DepthIn.
        const double y = holder.RestingHeight().value_or(holder.y) - Template(thing).Bottom();
        thing["at"] = {holder.x + thing.value("x", 0.0), y, holder.z - kInFront};
        // What is listed loose must come after the loose thing that it stands on.
        const size_t place = loose.size();
        Json made = Record(thing);
        if (!Nest(made, holder, record ? RecordOf(holder, piece, *record) : nullptr)) {
          loose.insert(loose.begin() + place, std::move(made));
        }
      });
    }
  }

  static constexpr double kInFront = 0.05;

  const Library& library;
  const Json sceneTree;
  std::map<std::string, Json> trees;
  /// Listed last in the room: the drop that loading gives them takes them to their holders.
  std::vector<Json> loose;
};

const Asset* SceneOf(const Library& library, const std::string& name, const Json& room) {
  // A scene the room names must exist. The default, scenes/rooms/ plus the room's name, may be
  // missing and gives way to scenes/Room; the answer is null when that is missing too, which
  // RoomBuilder takes as an empty scene.
  const std::string path = room.value("scene", "scenes/rooms/" + name);
  if (const Asset* scene = library.Find(path)) return scene;
  if (room.contains("scene")) throw ContentError("there is no scene " + path);
  return library.Find("scenes/Room");
}

/// The placement record of one of those who are at home in a ready-made room.
Json Resident(const Library& library, const Placed& scene, const Json& person) {
  const Asset& asset = library.Get(person.at("put"));
  if (asset.kind != Kind::Template) throw ContentError(asset.path + " is not a template");
  const Json tree = FlattenNode(library, asset);
  Placed figure(tree, 0, 0, 0);
  if (!figure.Is("Character")) throw ContentError(asset.path + " is no character");
  const std::vector<double> at = person.at("at");
  if (at.size() != 2) throw ContentError("\"at\" must be [x, y]");
  figure.x = at[0];
  figure.y = at[1];
  Json state{{"name", "Stand"}};
  // Seated as a saved sitter is: by the furniture's GUID, on the seat nearest to where it stands.
  if (person.contains("sits"))
    state = {{"name", "Sit"}, {"chair", library.Get(person["sits"]).guid}};
  return {{"pos", {figure.x, figure.y, DepthIn(scene, figure)}}, {"CharacterState", state}};
}

}  // namespace

Json BuildResidents(const Library& library, const Json& rooms) {
  Json lists = Json::object();
  std::map<std::string, std::string> homes;
  for (const auto& room : rooms.items()) {
    const std::string& roomId = room.key();
    const Json& people = room.value();
    At(roomId, [&] {
      const std::string name = roomId.substr(roomId.rfind('/') + 1);
      const Asset* scene = SceneOf(library, name, Json::object());
      const Json sceneTree = FlattenNode(library, *scene);
      Json characters = Json::object();
      for (const Json& person : people) {
        At(person.value("put", ""), [&] {
          // Homes are kept by GUID, so someone listed once by path and once by alias is still
          // caught, in one room or in two.
          const std::string guid = library.Get(person.at("put")).guid;
          if (!homes.emplace(guid, roomId).second) {
            throw ContentError("already lives in " + homes[guid]);
          }
          characters[guid] = Resident(library, Placed(sceneTree, 0, 0, 0), person);
        });
      }
      lists[roomId] = {{"characters", std::move(characters)}};
    });
  }
  return lists;
}

Json BuildRoom(const Library& library, const std::string& name, Json placements) {
  // A bare array is short for an object with only items.
  Json room = placements.is_array() ? Json{{"items", placements}} : placements;
  RoomBuilder builder(library, SceneOf(library, name, room));
  room.erase("scene");
  room = builder.Build(std::move(room));
  // Done last, so that links in nested and loose records are replaced too.
  library.ResolveLinks(room);
  return room;
}

}  // namespace pack
