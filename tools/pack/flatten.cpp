/*
 * Turns assets as they are written into finished JSON. A node or record starts as a stack of
 * layers; WithBases puts its bases underneath and collects their params, the layers are merged
 * with later ones winning, and Resolve fills in params and links. Node then goes down into the
 * children, which are expanded from repeats and deep keys, and calls itself for each with the
 * parent's params around its own. Errors gather the place of the mistake through At on their way
 * up.
 */
#include "pack/flatten.h"

#include <algorithm>
#include <cctype>

#include "pack/params.h"

namespace pack {
namespace {

/// Bases and nested templates deeper than this must be going round in a circle.
constexpr int kMaxDepth = 48;

/// One statement about a node. A node is a stack of them, its furthest base first.
struct Layer {
  // Still as written, with params not yet filled in.
  Json members;
  /// The asset that made the statement: a base's key is looked up beside it.
  const Asset* owner;
};
using Layers = std::vector<Layer>;

// A child while its statements are being collected from the layers, before it is flattened into a
// node.
struct Child {
  std::string key;
  Layers layers;
  bool removed = false;
  /// False while only deep keys have mentioned it.
  bool declared = false;
  // The values of i and n for a copy made by repeat, and empty for other children.
  Json counters = Json::object();
  float shiftX = 0;
  float shiftY = 0;
};

// A number after # tells apart keys that would otherwise clash: "BoxCollider#2" gives the class
// BoxCollider. A key without # is returned whole.
std::string WithoutNumber(const std::string& key) { return key.substr(0, key.find('#')); }

// The cast matters because isupper is undefined for a negative char. An empty key reads as the
// terminating zero and is no component.
bool IsComponent(const std::string& key) {
  return std::isupper(static_cast<unsigned char>(key[0]));
}

/// Members that steer the packer and reach neither a node nor a data asset.
bool IsDirective(const std::string& key) {
  return key == "base" || key == "params" || key == "abstract" || key == "guid" || key == "alias";
}

// Searches from the end, as the last layer is the strongest. The pointer is good only while the
// vector stays unchanged.
const Layer* LastWith(const Layers& layers, const char* key) {
  auto found = std::find_if(layers.rbegin(), layers.rend(),
                            [&](const Layer& layer) { return layer.members.contains(key); });
  return found == layers.rend() ? nullptr : &*found;
}

// Takes the strongest statement whole, without merging it with weaker ones.
Json LastValue(const Layers& layers, const char* key, const Params& params) {
  const Layer* layer = LastWith(layers, key);
  return layer ? params.Apply(layer->members.at(key)) : Json();
}

// A null written in a layer has already removed its member during merging; this pass catches
// values that became null through a param. It does not look inside arrays.
void DropNulls(Json& object) {
  for (auto member = object.begin(); member != object.end();) {
    if (member->is_object()) DropNulls(*member);
    member = member->is_null() ? object.erase(member) : std::next(member);
  }
}

/// `[x, y]` or `[x, y, z]` as three numbers.
Json Triple(Json value, float z) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3 ||
      !std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number(); })) {
    throw ContentError(value.dump() + " is not [x, y] or [x, y, z]");
  }
  if (value.size() == 2) value.push_back(z);
  return value;
}

// A single number is shorthand: rotation 90 becomes [0, 0, 90], and scale 2 becomes [2, 2, 1]. A
// value of the wrong type throws, and the caller's At adds the key.
Json NodeMember(const std::string& key, const Json& value) {
  if (key == "position") return Triple(value, 0);
  if (key == "rotation") return value.is_number() ? Json{0, 0, value} : Triple(value, 0);
  if (key == "scale") return value.is_number() ? Json{value, value, 1} : Triple(value, 1);
  if (key == "active") return value.get<bool>();
  if (key == "name" || key == "layer") return value.get<std::string>();
  throw ContentError("a node has no such member");
}

// Objects merge member by member and arrays are replaced whole, so a template can change one field
// of a base's component. A component set to null is removed.
Json MergeNodeMembers(const Layers& layers) {
  Json merged = Json::object();
  for (const Layer& layer : layers) {
    for (const auto& [key, value] : layer.members.items()) {
      bool placesChild = key == "repeat" || key == "step" || key == "columns";
      if (IsDirective(key) || placesChild || key == "children") continue;
      // A bare "sprite" is short for the sprite field of SpriteRenderer, and merges with a
      // SpriteRenderer that is written out.
      merged.merge_patch(key == "sprite" ? Json{{"SpriteRenderer", {{key, value}}}}
                                         : Json{{key, value}});
    }
  }
  return merged;
}

// The first mention fixes a child's place among its siblings. The reference is good until another
// child is added.
Child& Mention(std::vector<Child>& children, const std::string& key) {
  auto found = std::ranges::find(children, key, &Child::key);
  return found == children.end() ? children.emplace_back(Child{key}) : *found;
}

// Null discards what weaker layers said, so an object stated later starts the child afresh.
void State(std::vector<Child>& children, const std::string& key, Layer layer) {
  size_t slash = key.find('/');
  Child& child = Mention(children, key.substr(0, slash));
  if (slash != std::string::npos) {
    // Peels off one name and leaves the rest to the next level: "A/B/C" gives A a layer whose
    // children hold "B/C". This does not count as declaring A.
    Json below{{"children", {{key.substr(slash + 1), layer.members}}}};
    child.layers.push_back({below, layer.owner});
  } else if (layer.members.is_null()) {
    child.layers.clear();
    child.removed = true;
  } else if (layer.members.is_object()) {
    child.declared = true;
    child.removed = false;
    child.layers.push_back(std::move(layer));
  } else {
    throw ContentError(key + ": a child must be an object or null");
  }
}

/// The children that the layers state, by the keys as they are written.
std::vector<Child> StatedChildren(const Layers& layers, const Params& params) {
  std::vector<Child> children;
  for (const Layer& layer : layers) {
    if (!layer.members.contains("children")) continue;
    Json stated = layer.members.at("children");
    if (stated.is_string()) stated = params.Apply(stated);
    // Null drops the children inherited so far; items() then finds nothing to add.
    if (stated.is_null()) children.clear();
    if (!stated.is_null() && !stated.is_object()) throw ContentError("children must be an object");
    for (const auto& [key, value] : stated.items()) {
      State(children, key, {value.is_string() ? params.Apply(value) : value, layer.owner});
    }
  }
  return children;
}

// With step [2, -1] and 3 columns, the copy with i = 5 is in column 2 of row 1 and shifts by 4 and
// -1. Without columns it would shift by 10 and -5. A count of zero makes no copies.
void AddCopies(std::vector<Child>& children, const Child& stated, int count, const Params& params) {
  Json step = LastValue(stated.layers, "step", params);
  Json columns = LastValue(stated.layers, "columns", params);
  step = Triple(step.is_null() ? Json{0, 0} : step, 0);
  int perRow = columns.is_null() ? 0 : columns.get<int>();
  for (int i = 0; i < count; ++i) {
    Child& copy = children.emplace_back(stated);
    copy.counters = {{"i", i}, {"n", i + 1}};
    Params counters(&params);
    counters.Default(copy.counters);
    copy.key = counters.Interpolate(stated.key);
    copy.shiftX = step[0].get<float>() * (perRow > 0 ? i % perRow : i);
    copy.shiftY = step[1].get<float>() * (perRow > 0 ? i / perRow : i);
  }
}

/// Makes the copies of repeated children, which later keys may then change or remove one by one.
std::vector<Child> ExpandChildren(const Layers& layers, const Params& params) {
  std::vector<Child> children;
  // Statements are joined by their written key first, so a template can change the repeat of a
  // base's "Leg$n" before the copies are made.
  for (const Child& stated : StatedChildren(layers, params)) {
    At(stated.key, [&] {
      if (Json count = LastValue(stated.layers, "repeat", params); !count.is_null()) {
        return AddCopies(children, stated, count.get<int>(), params);
      }
      // A removed "Leg$n" has lost its layers and with them its repeat, so there is no counter
      // left to fill in the name.
      if (stated.removed && stated.key.find('$') != std::string::npos) return;
      // Once "Leg$n" has been expanded, a later "Leg4" finds that copy here and adds its layers on
      // top.
      Child& child = Mention(children, params.Interpolate(stated.key));
      child.layers.insert(child.layers.end(), stated.layers.begin(), stated.layers.end());
      child.removed = stated.removed;
      child.declared |= stated.declared;
    });
  }
  // Waits until the end, since a removed child may still be stated again by a later key.
  std::erase_if(children, [](const Child& child) { return child.removed; });
  return children;
}

// Runs on the finished node, so the shift is added to whatever position the layers settled on.
void Shift(Json& node, const Child& copy) {
  if (copy.shiftX == 0 && copy.shiftY == 0) return;
  Json at = node.value("position", Json{0, 0, 0});
  node["position"] = {at[0].get<float>() + copy.shiftX, at[1].get<float>() + copy.shiftY, at[2]};
}

// Holds no state besides the library, which it refers to and which must outlive it.
class Flattener {
 public:
  explicit Flattener(const Library& library) : library(library) {}

  Json Node(const std::string& key, Layers layers, const Params& outer, int depth) const {
    if (depth > kMaxDepth) throw ContentError("the template contains itself");
    Params params(&outer);
    // Must come before Resolve, because this is what fills params with the values that the bases
    // supply.
    layers = WithBases(std::move(layers), params);
    Json members = Resolve(MergeNodeMembers(layers), params);

    // Set first, so that a "name" member among the layers can replace it.
    Json node{{"name", WithoutNumber(key)}};
    Json components = Json::array();
    for (const auto& member : members.items()) {
      At(member.key(), [&] {
        if (!IsComponent(member.key())) {
          node[member.key()] = NodeMember(member.key(), member.value());
        } else if (member.value().is_object()) {
          components.push_back(
              {{"class", WithoutNumber(member.key())}, {"fields", member.value()}});
        } else {
          throw ContentError("a component must be an object or null");
        }
      });
    }
    node["components"] = std::move(components);
    node["children"] = Children(layers, params, depth);
    return node;
  }

  Json Data(const Asset& asset) const {
    Json fields = Record({asset.source, &asset}, Params(), 0);
    if (!fields.contains("class")) throw ContentError("a data asset needs a class");
    return fields;
  }

 private:
  /// A data asset, or an entry in one of its lists that names a base.
  Json Record(const Layer& own, const Params& outer, int depth) const {
    if (depth > kMaxDepth) throw ContentError("the record contains itself");
    Params params(&outer);
    const Layers layers = WithBases({own}, params);
    Json merged = Json::object();
    for (const Layer& layer : layers) {
      for (const auto& [key, value] : layer.members.items()) {
        if (!IsDirective(key)) merged.merge_patch({{key, value}});
      }
    }
    for (const auto& member : merged.items()) {
      if (!member.value().is_array()) continue;
      // Merging replaces an array whole, so its entries come from the last layer that has the key,
      // and their bases are looked up beside that layer's asset.
      const Asset* owner = LastWith(layers, member.key().c_str())->owner;
      for (Json& entry : member.value()) {
        if (!entry.contains("base")) continue;
        At(member.key(), [&] { entry = Record({entry, owner}, params, depth + 1); });
      }
    }
    return Resolve(merged, params);
  }

  // Links are followed after the params are applied, so a param may supply the link. Keys can
  // contain params too.
  Json Resolve(const Json& merged, const Params& params) const {
    Json resolved = Json::object();
    for (const auto& member : merged.items()) {
      At(member.key(), [&] {
        Json value = params.Apply(member.value());
        library.ResolveLinks(value);
        resolved[params.Interpolate(member.key())] = std::move(value);
      });
    }
    DropNulls(resolved);
    return resolved;
  }

  // A name is tried beside the owner first: for "templates/t/Box" the base "Leg" means
  // "templates/t/Leg", and failing that the asset whose full path is "Leg".
  const Asset& Base(const std::string& name, const Asset& owner) const {
    const Asset* base = library.Find(owner.path.substr(0, owner.path.rfind('/') + 1) + name);
    if (!base) base = library.Find(name);
    if (!base) throw ContentError("there is no base " + name);
    return *base;
  }

  /// Puts the chain of bases under `layers`, and gathers the params of them all.
  Layers WithBases(Layers layers, Params& params) const {
    Layers newest = layers;
    // The last round has to find no base, so a chain may hold 47 of them; a circle uses up the
    // rounds and ends in the error below.
    for (int depth = 0; depth < kMaxDepth; ++depth) {
      // Goes from the strongest layer to the weakest, and round by round towards the furthest
      // base, so the nearest value for a param is offered first.
      for (auto layer = newest.rbegin(); layer != newest.rend(); ++layer) {
        if (layer->members.contains("params")) params.Default(layer->members.at("params"));
      }
      // Read after this round's params are in, so the name of a base may itself be a param.
      Json name = LastValue(newest, "base", params);
      if (name.is_null()) return layers;
      const Asset& base = Base(name, *LastWith(newest, "base")->owner);
      newest = {{base.source, &base}};
      layers.insert(layers.begin(), newest.front());
    }
    throw ContentError("the bases go round in a circle");
  }

  Json Children(const Layers& layers, const Params& params, int depth) const {
    Json nodes = Json::array();
    for (const Child& child : ExpandChildren(layers, params)) {
      At(child.key, [&] {
        // Deep keys alone cannot create a child, so a misspelt name is reported here and does not
        // turn into an empty node.
        if (!child.declared) throw ContentError("there is no such child to change");
        // Puts the counters around the copy's own params, so its contents can use $i and $n as
        // well as its name.
        Params counters(&params);
        counters.Default(child.counters);
        nodes.push_back(Node(child.key, child.layers, counters, depth + 1));
        Shift(nodes.back(), child);
      });
    }
    return nodes;
  }

  const Library& library;
};

}  // namespace

Json FlattenNode(const Library& library, const Asset& asset) {
  return Flattener(library).Node(asset.Name(), {{asset.source, &asset}}, Params(), 0);
}

Json FlattenData(const Library& library, const Asset& asset) {
  return Flattener(library).Data(asset);
}

}  // namespace pack
