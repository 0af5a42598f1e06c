#pragma once

#include <map>
#include <vector>

#include "pack/files.h"

namespace pack {

enum class Kind { Template, Scene, Data };

/// One asset as its author wrote it.
struct Asset {
  std::string path;
  Kind kind;
  Json source;
  /// The file that holds it, for messages.
  std::string file;
  std::string guid;

  /// The last step of its path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  bool IsAbstract() const { return source.value("abstract", false); }
  std::vector<std::string> Aliases() const;
};

/// Every asset read so far, by path and by alias.
class Library {
 public:
  /// Gives the asset its GUID. Refuses a path, alias or GUID that is taken.
  const Asset& Add(Asset asset);
  const Asset* Find(const std::string& path) const;
  /// An asset that is packed; throws when there is none.
  const Asset& Get(const std::string& path) const;
  /// Replaces each `"guid:…"` and `"path:…"` in `value`.
  void ResolveLinks(Json& value) const;

 private:
  void Claim(const std::string& name, const Asset& asset);

  std::map<std::string, Asset> assets;
  std::map<std::string, const Asset*> names;
};

}  // namespace pack
