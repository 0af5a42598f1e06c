#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct BundleSource {
  std::string name;
  std::filesystem::path folder;
};

/// Packs each source into `output`/name, and its shipped rooms into `output`/Storage. A bundle may
/// refer to those before it. Answers a line for each mistake; what is sound is packed regardless.
std::vector<std::string> Pack(const std::vector<BundleSource>& sources,
                              const std::filesystem::path& output,
                              const std::filesystem::path& sheetCache);

}  // namespace pack
