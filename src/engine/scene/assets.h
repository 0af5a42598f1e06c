#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace engine {

/// Data that is no node: a sprite, a sound, a table. Read from content at its first use, then
/// shared, and changeable, for the rest of the run.
class Asset : public Object {
 public:
  /// Both are empty for an asset made at run time.
  const std::string& Path() const { return path; }
  const std::string& Guid() const { return guid; }
  /// The end of the path, unless set.
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  std::string DebugName() const override { return path.empty() ? Object::DebugName() : path; }

 protected:
  /// The fields have been read. May refuse the content by throwing.
  virtual void OnLoaded() {}
  /// Where a file that the packer put in this asset's bundle lies.
  std::filesystem::path BundleFile(std::string_view file) const { return folder / file; }

 private:
  friend class Bundle;

  std::string path;
  std::string guid;
  std::string name;
  std::filesystem::path folder;
};

/// An asset that stands for one packed file.
class FileAsset : public Asset {
 public:
  static void Describe(Schema<FileAsset>& schema);

  std::filesystem::path File() const { return BundleFile(file); }

 private:
  std::string file;
};

class TextAsset final : public FileAsset {
 public:
  /// Read anew at each call.
  std::string Text() const;
};

/// `object` as a `T`, or for a template, the `T` on its root.
template <class T>
Ref<T> AssetAs(Ref<Object> object) {
  if (Ref<T> direct = object.As<T>()) return direct;
  const Ref<Node> root = object.As<Node>();
  return root ? root->GetComponent<T>() : Ref<T>{};
}

/// One packed content folder.
class Bundle final : public Object {
 public:
  Bundle(std::string name, std::filesystem::path folder, const Json& index);

  const std::string& Name() const { return name; }
  bool Contains(std::string_view path) const;
  /// An `Asset` or a template's root; empty for an unknown path and for a scene. Throws
  /// `ContentError` when the content is wrong.
  Ref<Object> Load(std::string_view path);

  std::vector<std::string> AssetPaths() const;
  std::vector<std::string> SceneNames() const;
  /// Null when the bundle has no such scene.
  Json SceneDefinition(std::string_view sceneName);
  /// Forgets the content files read so far, which are read again when next needed. Parsed, they
  /// take several times their size, and what they defined stays loaded.
  void ForgetDefinitions() { parsedFiles.clear(); }

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  const Json& Definition(const std::string& path);
  Ref<Object> LoadTemplate(const std::string& path, const Json& definition);
  Ref<Object> LoadData(const std::string& path, const Json& definition);

  std::string name;
  std::filesystem::path folder;
  ByName<std::string> files;
  ByName<std::string> aliases;
  ByName<std::string> scenes;
  ByName<Json> parsedFiles;
  ByName<std::unique_ptr<Object>> loaded;
};

namespace Assets {

/// The folder that the packer wrote: the bundles, "settings.json" and the shipped "Storage".
void SetPackFolder(std::filesystem::path folder);
const std::filesystem::path& PackFolder();
const Json& Settings();

/// Gives the bundle of that name, mounting it if need be; empty when it is missing or unreadable.
Ref<Bundle> Mount(std::string_view name);
/// In the order of mounting.
std::vector<Ref<Bundle>> Mounted();

/// From the first bundle that has the path or alias.
Ref<Object> Load(std::string_view path);

/// Keeps an asset made at run time until `owner` is destroyed, or with none, until the app ends.
void Keep(std::unique_ptr<Asset> asset, Ref<const Object> owner);
/// Ends such an asset sooner, at the end of the step. Does nothing to one from content.
void Release(Ref<Asset> asset);
/// Deletes those whose time has come.
void DropReleased();
/// For each bundle, see `Bundle::ForgetDefinitions`: once a scene has loaded.
void ForgetDefinitions();

}  // namespace Assets

/// `T` is an asset class, `Node` for a template, or a component on a template's root. Empty when
/// there is nothing of the kind at `path`.
template <class T>
Ref<T> LoadAsset(std::string_view path) {
  return AssetAs<T>(Assets::Load(path));
}

/// An asset made at run time, such as a photo's texture. See `Assets::Keep` for how long it lives.
template <class T, class... Args>
Ref<T> MakeAsset(Ref<const Object> owner, Args&&... args) {
  auto asset = std::make_unique<T>(std::forward<Args>(args)...);
  const Ref<T> made = asset.get();
  Assets::Keep(std::move(asset), owner);
  return made;
}

}  // namespace engine
