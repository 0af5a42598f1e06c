/*
 * Turns packed content folders into shared objects, each built at its first request and then owned
 * by its bundle. `Assets::Load` asks the bundles in the order of mounting; the chosen one follows
 * an alias, looks among what it has loaded, and only then reads the definition and builds a
 * template tree or a data asset. Assets made at run time sit in a separate list with an optional
 * owner, and go in `DropReleased`. One `Library` holds it all, and `Mount` looks below its pack
 * folder, so that folder must be set first.
 */
#include "engine/scene/assets.h"

#include <algorithm>
#include <optional>

#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/scene/classes.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `owner` has three states: unset keeps the asset for as long as the library, a live `Ref` keeps
// it while that object exists, and an empty `Ref` makes it due at the next `DropReleased`.
struct KeptAsset {
  std::unique_ptr<Asset> asset;
  std::optional<Ref<const Object>> owner;  ///< Set but empty when its time has come.
};

struct Library {
  fs::path packFolder;
  Json settings;
  std::vector<std::unique_ptr<Bundle>> bundles;
  std::vector<KeptAsset> kept;
};
AppStatic<Library> library;

std::optional<Json> ReadJsonFile(const fs::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  return text ? Json::Parse(*text) : std::nullopt;
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

void FileAsset::Describe(Schema<FileAsset>& schema) { schema.Field("file", &FileAsset::file); }

std::string TextAsset::Text() const {
  std::optional<std::string> text = ReadFile(File());
  if (!text) throw ContentError("can't read " + File().string());
  return *std::move(text);
}

Bundle::Bundle(std::string name, fs::path folder, const Json& index)
    : name(std::move(name)), folder(std::move(folder)) {
  const auto read = [&](const char* key, ByName<std::string>& table) {
    for (const auto& member : index[key].Members()) table[member.key] = member.value.AsString();
  };
  read("assets", files);
  read("aliases", aliases);
  read("scenes", scenes);
}

bool Bundle::Contains(std::string_view path) const {
  return files.contains(path) || aliases.contains(path);
}

std::vector<std::string> Bundle::AssetPaths() const { return KeysOf(files); }
std::vector<std::string> Bundle::SceneNames() const { return KeysOf(scenes); }

Json Bundle::SceneDefinition(std::string_view sceneName) {
  const auto scene = scenes.find(sceneName);
  return scene == scenes.end() ? Json() : Definition(scene->second)["value"];
}

// One file may define many paths, so the parsed file is cached under its file name. `path` must be
// a key of `files`, as `at` throws otherwise. The result points into `parsedFiles`: nested loads
// may add entries, which a map does without moving others, but `ForgetDefinitions` ends it.
const Json& Bundle::Definition(const std::string& path) {
  const std::string& file = files.at(path);
  auto parsed = parsedFiles.find(file);
  if (parsed == parsedFiles.end()) {
    std::optional<Json> json = ReadJsonFile(folder / file);
    if (!json) throw ContentError("can't read " + (folder / file).string());
    parsed = parsedFiles.emplace(file, *std::move(json)).first;
  }
  return parsed->second[path];
}

Ref<Object> Bundle::Load(std::string_view pathOrAlias) {
  const auto alias = aliases.find(pathOrAlias);
  const std::string path(alias == aliases.end() ? pathOrAlias : alias->second);
  // This also finds an object whose fields are still being read. When A refers to B and B back to
  // A, the inner request gets the unfinished A instead of recursing without end.
  if (const auto it = loaded.find(path); it != loaded.end()) return it->second.get();
  if (!files.contains(path)) return nullptr;

  const Json& definition = Definition(path);
  const std::string kind = definition["kind"].AsString();
  try {
    if (kind == "data") return LoadData(path, definition);
    if (kind == "template") return LoadTemplate(path, definition);
    return nullptr;
  } catch (...) {
    // Without this, the next request would be given the half-read object as if it had loaded. Now
    // it tries again.
    loaded.erase(path);
    throw;
  }
}

// Both kinds are listed before their fields are read, so that assets may refer to each other.
Ref<Object> Bundle::LoadTemplate(const std::string& path, const Json& definition) {
  TreeBuilder builder(path);
  Object* root = (loaded[path] = builder.Shape(definition["value"])).get();
  const TemplateOrigin origin{path, definition["guid"].AsString()};
  builder.Fill(&origin);
  return root;
}

Ref<Object> Bundle::LoadData(const std::string& path, const Json& definition) {
  const Reader reader(path);
  // A null or an object that is no asset is in `loaded` by now; the throw below lets `Load` take
  // it out.
  auto* asset =
      dynamic_cast<Asset*>((loaded[path] = Classes::Create(definition["class"].AsString())).get());
  if (!asset) reader.Fail("unknown asset class " + definition["class"].Dump());
  // These are set before the fields are read and `OnLoaded` runs, since that hook may need
  // `BundleFile` or the name.
  asset->path = path;
  asset->guid = definition["guid"].AsString();
  // "ui/icons/star" gives "star". Without a slash, `npos + 1` wraps to 0 and the whole path is the
  // name.
  asset->name = path.substr(path.rfind('/') + 1);
  asset->folder = folder;
  Classes::ReadFields(*asset, definition["value"], reader);
  try {
    asset->OnLoaded();
  } catch (const std::exception& error) {
    reader.Fail(error.what());
  }
  return asset;
}

void Assets::SetPackFolder(fs::path folder) {
  // A missing or malformed file gives null settings, not an error.
  library->settings = ReadJsonFile(folder / "settings.json").value_or(Json());
  library->packFolder = std::move(folder);
}

const fs::path& Assets::PackFolder() { return library->packFolder; }
const Json& Assets::Settings() { return library->settings; }

Ref<Bundle> Assets::Mount(std::string_view name) {
  for (const auto& bundle : library->bundles) {
    if (bundle->Name() == name) return bundle.get();
  }
  const fs::path folder = library->packFolder / name;
  const std::optional<Json> index = ReadJsonFile(folder / "index.json");
  if (!index) return nullptr;
  return library->bundles.emplace_back(std::make_unique<Bundle>(std::string(name), folder, *index))
      .get();
}

std::vector<Ref<Bundle>> Assets::Mounted() {
  std::vector<Ref<Bundle>> bundles;
  for (const auto& bundle : library->bundles) bundles.emplace_back(bundle.get());
  return bundles;
}

Ref<Object> Assets::Load(std::string_view path) {
  for (const auto& bundle : library->bundles) {
    // The first bundle that knows the path settles the result, even an empty one; later bundles
    // are not asked.
    if (bundle->Contains(path)) return bundle->Load(path);
  }
  return nullptr;
}

void Assets::ForgetDefinitions() {
  for (const auto& bundle : library->bundles) bundle->ForgetDefinitions();
}

void Assets::Keep(std::unique_ptr<Asset> asset, Ref<const Object> owner) {
  // An empty owner must become `nullopt`: stored as an empty `Ref`, it would mean that the asset
  // is due already.
  library->kept.push_back({std::move(asset), owner ? std::optional(owner) : std::nullopt});
}

void Assets::Release(Ref<Asset> asset) {
  for (KeptAsset& kept : library->kept) {
    if (kept.asset.get() == asset.Get()) kept.owner.emplace();
  }
}

void Assets::DropReleased() {
  // Taken off the list before they are deleted, as deleting one may release another.
  std::vector<std::unique_ptr<Asset>> released;
  for (KeptAsset& kept : library->kept) {
    if (kept.owner && !*kept.owner) released.push_back(std::move(kept.asset));
  }
  // Moving left null pointers in the due entries. `released` is destroyed on return, after the
  // list is whole again, so an asset released by a destructor waits for the next call.
  std::erase_if(library->kept, [](const KeptAsset& kept) { return !kept.asset; });
}

}  // namespace engine
