#pragma once

#include <string>
#include <string_view>

namespace zorpa {

inline constexpr std::string_view kProductName = "Zorpa";

/// Which versions of the game have been launched here.
struct PlayerInfo {
  static constexpr std::string_view pref_firstLaunchVersion = "firstLaunchVersion";
  static constexpr std::string_view pref_lastLaunchVersion = "lastLaunchVersion";
  static constexpr std::string_view pref_currentLaunchVersion = "currentLaunchVersion";
  static constexpr std::string_view pref_userID = "userID";

  /// The first call of a run records the launch. What can't be stored is only logged.
  static const PlayerInfo& GetPlayerInfo();

  std::string userID;  ///< New in every run: it is never stored.
  std::string firstLaunchVersion;
  std::string lastLaunchVersion;  ///< As it was stored before this launch.
  std::string currentLaunchVersion;
};

namespace RemoteConfigKeys {
inline constexpr std::string_view AppFlow = "app_flow_combined_selection_screen";
inline constexpr std::string_view ThemeCategory = "themeCategory";
}  // namespace RemoteConfigKeys

}  // namespace zorpa
