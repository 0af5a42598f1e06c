/*
 * Records the launched version in the preferences once a run and keeps the result in thisRun, so
 * later calls return the same data without touching the preferences.
 */
#include "services/player_info.h"

#include <optional>

#include "engine/core/app_static.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace zorpa {
namespace {

engine::AppStatic<std::optional<PlayerInfo>> thisRun;

PlayerInfo RecordLaunch() {
  using engine::Preferences::GetString;
  using engine::Preferences::SetString;
  const std::string version = engine::Device::AppVersion();
  // Everything is read before anything is written, so info holds the values left by earlier
  // launches. On a first launch all three versions equal the current one.
  PlayerInfo info{
      .userID = GetString(PlayerInfo::pref_userID, engine::Random::NewGuid()),
      .firstLaunchVersion = GetString(PlayerInfo::pref_firstLaunchVersion, version),
      .lastLaunchVersion = GetString(PlayerInfo::pref_lastLaunchVersion, version),
      .currentLaunchVersion = version,
  };
  SetString(PlayerInfo::pref_firstLaunchVersion, info.firstLaunchVersion);
  // This must come before the current version is overwritten: with 1.1 stored and 1.2 launching,
  // 1.1 moves to the last version, then 1.2 takes its place.
  SetString(PlayerInfo::pref_lastLaunchVersion,
            GetString(PlayerInfo::pref_currentLaunchVersion, version));
  SetString(PlayerInfo::pref_currentLaunchVersion, version);
  return info;
}

}  // namespace

const PlayerInfo& PlayerInfo::GetPlayerInfo() {
  if (!*thisRun) *thisRun = RecordLaunch();
  return **thisRun;
}

}  // namespace zorpa
