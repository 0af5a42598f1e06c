/*
 * Packs bundles one after another in four steps: drawings are rasterised, files are read into the
 * library, definitions are made from the assets, and the results are written with a catalogue and
 * an index. Rasterising and defining run on many threads, where each worker changes only the file
 * record it was given and the locked error list. Reading and writing run on one thread because
 * they change the library, the page table and the index. The library and the page table last
 * across bundles, while the index starts afresh with each.
 */
#include "pack/packer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "pack/flatten.h"
#include "pack/room.h"
#include "pack/sheet.h"
#include "pack/snapshot.h"

namespace pack {
namespace {

constexpr const char* kSettingsFile = "settings.json";
/// Who is at home in the ready-made rooms: the character store's lists until a room is left.
constexpr const char* kResidentsFile = "rooms/residents.json";
/// The game reads a file of definitions whole to make one thing of it, as a palette does for a
/// character after a room has let go of what it read: a source file of many is shipped in parts of
/// about this size, each quick to read.
constexpr std::size_t kDefinitionsFileBytes = 32'000;

/// A file of a bundle's source, and what is made of it.
struct SourceFile {
  fs::path location;
  /// Relative to the bundle's folder.
  fs::path name;
  Sheet sheet;
  std::vector<const Asset*> assets;
  Json definitions = Json::object();
  /// The pictures of its snapshots in the cache, by their packed names.
  Pages snapshots;

  // For a file at the top of the bundle this is the file's own name, so it can be compared with
  // that of the settings file.
  std::string Folder() const { return *name.begin(); }
  std::string Path() const { return fs::path(name).replace_extension(); }
  bool Is(const char* extension) const { return name.extension() == extension; }
};

std::vector<SourceFile> ListFiles(const fs::path& folder) {
  std::vector<SourceFile> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files.push_back({entry.path(), entry.path().lexically_relative(folder)});
  }
  // Directory order is unspecified; sorting fixes the order of the output, and which of two
  // clashing files is blamed.
  std::ranges::sort(files, {}, &SourceFile::name);
  return files;
}

/// The class of a file that is shipped as it is, or null.
const char* CopiedClass(const SourceFile& file) {
  if (file.Is(".ogg")) return "AudioClip";
  if (file.Is(".ogv")) return "VideoClip";
  if (file.Folder() == "shaders" || file.Folder() == "texts") return "TextAsset";
  return nullptr;
}

// Templates and scenes have no class member, so their kind must be tested before the class is
// read.
const char* CatalogueSection(const Json& definition) {
  if (definition["kind"] == "template") return "prefabHandler";
  if (definition["kind"] == "scene") return "sceneHandler";
  if (definition["class"] == "Sprite") return "spriteHandler";
  return definition["class"] == "AudioClip" ? "soundHandler" : "miscHandler";
}

class Packer {
 public:
  Packer(const fs::path& output, fs::path sheetCache)
      : output(output), sheetCache(std::move(sheetCache)) {}

  void PackBundle(const BundleSource& source) {
    bundle = source.name;
    sourceFolder = source.folder;
    std::vector<SourceFile> files = ListFiles(source.folder);
    InParallel(files, &Packer::Rasterise);
    for (SourceFile& file : files) Try(file.location, [&] { Read(file); });
    // Reading must be done for the whole bundle first: a definition may use assets and sprite
    // pages from any of its files.
    InParallel(files, &Packer::Define);
    // Drops the entries of the bundle before, and makes each table exist even when it stays empty.
    for (const char* table : {"assets", "aliases", "scenes"})
      index[table] = nlohmann::json::object();
    for (SourceFile& file : files) Try(file.location, [&] { Write(file); });
    // Adds the catalogue's own entry to the index, so it must come before the index is written.
    WriteCatalogue(files);
    output.Write(bundle / "index.json", index.dump());
  }

  // To be called once, after the last bundle. Errors are sorted since workers add them in no fixed
  // order.
  std::vector<std::string> Finish() {
    output.RemoveStale();
    std::ranges::sort(errors);
    return errors;
  }

 private:
  // Only a ContentError is turned into a line here. The lock is needed because workers of
  // InParallel can fail at the same moment.
  template <class Work>
  void Try(const std::string& place, Work work) {
    try {
      At(place, work);
    } catch (const ContentError& error) {
      std::lock_guard lock(errorsMutex);
      errors.push_back(error.what());
    }
  }

  // Workers draw indices from a shared counter, so a slow file doesn't hold up the rest. The
  // threads are declared after the counter and join when their vector is destroyed, so nothing
  // runs on after the return. hardware_concurrency may answer 0, hence the minimum of one.
  void InParallel(std::vector<SourceFile>& files, void (Packer::*work)(SourceFile&)) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
      thread = std::jthread([&] {
        for (size_t i = next++; i < files.size(); i = next++) {
          Try(files[i].location, [&] { (this->*work)(files[i]); });
        }
      });
    }
  }

  void Rasterise(SourceFile& file) {
    if (file.Folder() == "art" && file.Is(".svg"))
      file.sheet = LoadSheet(file.location, sheetCache);
  }

  // An abstract asset goes into the library, where Find can reach it, but not into the file's
  // list, so no definition is made for it.
  void Add(SourceFile& file, const std::string& path, Kind kind, const Json& source) {
    Try(file.location.string() + ": " + path, [&] {
      const Asset& asset = library.Add({path, kind, source, file.location});
      if (!asset.IsAbstract()) file.assets.push_back(&asset);
    });
  }

  // The copied kinds are tested first, so a .json under texts is shipped as it is instead of being
  // read for members.
  void Read(SourceFile& file) {
    if (const char* copied = CopiedClass(file)) {
      output.Copy(bundle / file.name, file.location);
      Add(file, file.Path(), Kind::Data, {{"class", copied}, {"file", file.name}});
    } else if (!file.sheet.folder.empty()) {
      ReadSprites(file);
    } else if (file.Is(".json")) {
      ReadDescriptions(file);
    }
  }

  void ReadSprites(SourceFile& file) {
    for (auto& sprite : file.sheet.sprites.items()) {
      for (const char* field : {"file", "sharpFile"}) {
        if (!sprite.value().contains(field)) continue;
        std::string page = sprite.value()[field];
        std::string packed = file.Path() + "/" + page;
        output.Copy(bundle / packed, file.sheet.folder / page);
        // Lets snapshots get from a packed name to the picture in the cache: page p.png of
        // art/cat.svg is packed as art/cat/p.png.
        pages[packed] = file.sheet.folder / page;
        sprite.value()[field] = packed;
      }
      Add(file, file.Path() + "/" + sprite.key(), Kind::Data, sprite.value());
    }
  }

  void ReadDescriptions(SourceFile& file) {
    std::string folder = file.Folder();
    if (folder == "scenes") return Add(file, file.Path(), Kind::Scene, ReadJson(file.location));
    // Rooms and settings add no assets; Write deals with them once the whole bundle has been read.
    if (folder == "rooms" || folder == kSettingsFile) return;
    Json members = ReadJson(file.location);
    if (!members.is_object()) throw ContentError("must be an object");
    Kind kind = folder == "templates" ? Kind::Template : Kind::Data;
    // Each member is an asset of its own: the key Stool in templates/chairs.json becomes
    // templates/chairs/Stool.
    for (const auto& [key, source] : members.items()) {
      Add(file, file.Path() + "/" + key, kind, source);
    }
  }

  Json Definition(const Asset& asset) const {
    if (asset.kind != Kind::Data) {
      return {{"kind", asset.kind == Kind::Scene ? "scene" : "template"},
              {"guid", asset.guid},
              {"value", FlattenNode(library, asset)}};
    }
    Json fields = FlattenData(library, asset);
    std::string className = fields["class"];
    fields.erase("class");
    return {{"kind", "data"}, {"guid", asset.guid}, {"class", className}, {"value", fields}};
  }

  Json ShippedRoom(const fs::path& file) const {
    return BuildRoom(library, file.stem(), ReadJson(file));
  }

  /// Turns the definition of a snapshot into that of its sprite.
  void Develop(SourceFile& file, const Asset& asset, Json& definition) const {
    const Json& fields = definition["value"];
    const Json room =
        fields.contains("room")
            ? ShippedRoom(sourceFolder / (fields["room"].get<std::string>() + ".json"))
            : Json();
    // `fields` refers into the definition, so the snapshot must be taken before the value is
    // replaced below.
    Snapshot snapshot = TakeSnapshot(library, fields, room, pages, sheetCache);
    const std::string packed = asset.path + ".png";
    file.snapshots[packed] = snapshot.png;
    snapshot.spriteFields["file"] = packed;
    definition["class"] = "Sprite";
    definition["value"] = std::move(snapshot.spriteFields);
  }

  void Define(SourceFile& file) {
    for (const Asset* asset : file.assets) {
      Try(file.location.string() + ": " + asset->Name(), [&] {
        Json definition = Definition(*asset);
        if (definition.value("class", "") == "Snapshot") Develop(file, *asset, definition);
        // Reached only when nothing threw, so a failed asset has no definition and Write leaves it
        // out of the index.
        file.definitions[asset->path] = std::move(definition);
      });
    }
  }

  // Settings go to the root of the output, not into the bundle. The residents file must be tested
  // before the rooms branch, which would otherwise take it for a room. A room rooms/a/b.json goes
  // to Storage/a/b.json.
  void Write(const SourceFile& file) {
    if (file.name == kSettingsFile) {
      output.Write(file.name, ReadJson(file.location).dump());
    } else if (file.name == kResidentsFile) {
      output.Write("Storage/SystemTabs.json",
                   BuildResidents(library, ReadJson(file.location)).dump());
    } else if (file.Folder() == "rooms" && file.Is(".json")) {
      output.Write("Storage" / file.name.lexically_relative("rooms"),
                   ShippedRoom(file.location).dump());
    } else if (!file.definitions.empty()) {
      const std::map<std::string, std::string> written = WriteDefinitions(file);
      for (const auto& [packed, png] : file.snapshots) output.Copy(bundle / packed, png);
      for (const Asset* asset : file.assets) {
        if (const auto part = written.find(asset->path); part != written.end()) {
          Index(*asset, part->second);
        }
      }
    }
  }

  /// In the order of the source, the first part under the file's own name and the rest numbered
  /// after it. Gives the file that holds each asset.
  std::map<std::string, std::string> WriteDefinitions(const SourceFile& file) {
    std::string stem = "definitions/" + file.name.string();
    // Other extensions stay, which keeps apart two sources with one stem: art/cat.svg gives
    // definitions/art/cat.svg.json and art/cat.json gives definitions/art/cat.json.
    if (file.Is(".json")) stem.resize(stem.size() - std::string_view(".json").size());
    std::map<std::string, std::string> written;
    Json part = Json::object();
    std::size_t bytes = 0;
    int parts = 0;
    const auto flush = [&] {
      ++parts;
      const std::string name = stem + (parts == 1 ? "" : "~" + std::to_string(parts)) + ".json";
      output.Write(bundle / name, part.dump());
      for (const auto& [path, definition] : part.items()) written[path] = name;
      part = Json::object();
      bytes = 0;
    };
    for (const auto& [path, definition] : file.definitions.items()) {
      const std::size_t size = definition.dump().size();
      // Definitions of 20,000, 15,000 and 40,000 bytes make three parts, since 35,000 is over the
      // limit and so is 55,000. A definition is never split, so one over the limit gets a part
      // alone; testing `bytes` keeps an empty part from being written before it.
      if (bytes > 0 && bytes + size > kDefinitionsFileBytes) flush();
      part[path] = definition;
      bytes += size;
    }
    flush();
    return written;
  }

  void Index(const Asset& asset, const std::string& definitionFile) {
    index["assets"][asset.path] = definitionFile;
    for (const std::string& alias : asset.Aliases()) index["aliases"][alias] = asset.path;
    // Scenes are indexed by the last step of their path alone, so scenes/a/Hall and scenes/b/Hall
    // clash.
    if (asset.kind == Kind::Scene && !index["scenes"].emplace(asset.Name(), asset.path).second) {
      throw ContentError("another scene is named " + asset.Name());
    }
  }

  void WriteCatalogue(const std::vector<SourceFile>& files) {
    Json sections;
    for (const char* section :
         {"sceneHandler", "prefabHandler", "spriteHandler", "soundHandler", "miscHandler"}) {
      sections[section]["assetContainers"] = Json::array();
    }
    for (const SourceFile& file : files) {
      for (const auto& [path, definition] : file.definitions.items()) {
        sections[CatalogueSection(definition)]["assetContainers"].push_back(
            {{"name", library.Get(path).Name()}, {"guid", definition["guid"]}, {"path", path}});
      }
    }
    Json catalogue{{"kind", "data"},
                   {"guid", Hash(bundle.string())},
                   {"class", "WorldAssetManager"},
                   {"value", sections}};
    output.Write(bundle / "catalogue.json", Json{{bundle, catalogue}}.dump());
    index["assets"][bundle] = "catalogue.json";
  }

  Output output;
  fs::path sheetCache;
  Library library;
  Pages pages;
  fs::path bundle;
  fs::path sourceFolder;
  /// Sorted by key, which unlike the ordered kind stays quick with thousands of members.
  nlohmann::json index;
  std::vector<std::string> errors;
  std::mutex errorsMutex;
};

}  // namespace

std::vector<std::string> Pack(const std::vector<BundleSource>& sources, const fs::path& output,
                              const fs::path& sheetCache) {
  Packer packer(output, sheetCache);
  for (const BundleSource& source : sources) packer.PackBundle(source);
  return packer.Finish();
}

}  // namespace pack
