#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// A mistake in the content. Each level that it passes through puts its place in front.
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Runs `work`, and names `place` in whatever error it throws.
template <class Work>
auto At(const std::string& place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw ContentError(place + ": " + error.what());
  }
}

std::string ReadFile(const fs::path& file);

/// Allows comments, and refuses a key that one object has twice.
Json ReadJson(const fs::path& file);

/// 32 lowercase hexadecimal digits.
std::string Hash(std::string_view bytes);

/// The folder that a run fills. Files that are already right are left untouched.
class Output {
 public:
  explicit Output(fs::path folder) : folder(std::move(folder)) {}

  void Write(const fs::path& name, std::string_view bytes);
  void Copy(const fs::path& name, const fs::path& source);
  /// Removes whatever an earlier run wrote and this one did not.
  void RemoveStale() const;

 private:
  fs::path Claim(const fs::path& name);

  fs::path folder;
  std::set<fs::path> written;
};

}  // namespace pack
