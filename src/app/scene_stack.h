#pragma once

#include <string>
#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

/// The scenes that the back button walks through; the top one is being shown.
class SceneStack {
 public:
  struct Entry {
    std::string sceneName;
    Json config;  ///< Null when the scene needs none.
  };

  void Push(std::string sceneName, Json config = {});
  /// Both throw when the history is empty.
  Entry Pop();
  const Entry& Peek() const;
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  std::vector<Entry> entries;
};

}  // namespace zorpa
