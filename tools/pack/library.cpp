/*
 * Keeps assets in one map by path and points a second map of names at them, so one table answers
 * for paths, aliases and GUIDs. Both are ordered maps, whose elements never move, so the pointers
 * and references handed out stay good as more assets are added. A link can be resolved once the
 * asset it names has been added.
 */
#include "pack/library.h"

namespace pack {
namespace {

constexpr std::string_view kGuidLink = "guid:";
constexpr std::string_view kPathLink = "path:";

}  // namespace

std::vector<std::string> Asset::Aliases() const {
  Json alias = source.value("alias", Json::array());
  if (alias.is_string()) return {alias.get<std::string>()};
  return alias;
}

void Library::Claim(const std::string& name, const Asset& asset) {
  auto [holder, added] = names.emplace(name, &asset);
  if (!added) throw ContentError(name + " is already taken in " + holder->second->file);
}

const Asset& Library::Add(Asset asset) {
  if (!asset.source.is_object()) throw ContentError("must be an object");
  asset.guid = asset.source.value("guid", Hash(asset.path));
  // A path already present keeps the first asset, and the claim on that path below then throws
  // with the first one's file.
  const Asset& added = assets.emplace(asset.path, asset).first->second;
  Claim(added.path, added);
  Claim("GUID " + added.guid, added);
  for (const std::string& alias : added.Aliases()) Claim(alias, added);
  return added;
}

const Asset* Library::Find(const std::string& path) const {
  auto found = names.find(path);
  return found == names.end() ? nullptr : found->second;
}

const Asset& Library::Get(const std::string& path) const {
  const Asset* asset = Find(path);
  if (!asset) throw ContentError("there is no asset " + path);
  if (asset->IsAbstract()) throw ContentError(path + " is abstract");
  return *asset;
}

void Library::ResolveLinks(Json& value) const {
  if (value.is_structured()) {
    for (Json& member : value) ResolveLinks(member);
  } else if (value.is_string()) {
    std::string text = value;
    // Both tests read the copied text, so a GUID put in here is not itself taken for a link.
    if (text.starts_with(kGuidLink)) value = Get(text.substr(kGuidLink.size())).guid;
    if (text.starts_with(kPathLink)) value = Get(text.substr(kPathLink.size())).path;
  }
}

}  // namespace pack
