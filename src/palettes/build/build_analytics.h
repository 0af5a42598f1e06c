#pragma once

#include <string_view>

namespace zorpa {

class InteractiveSystem;
enum class subCategoryName;

/// What build mode reports. Each event is named for the kind of room, ready-made or the player's.
namespace BuildAnalytics {

/// Nothing for a paper, which reports when it is applied, nor for the theme view.
void ItemSpawned(const InteractiveSystem& room, subCategoryName from, std::string_view name);
void PaperApplied(const InteractiveSystem& room, std::string_view paper);
void ObjectDeleted(const InteractiveSystem& room, std::string_view name);

}  // namespace BuildAnalytics

}  // namespace zorpa
