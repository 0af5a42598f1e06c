#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/mutator.h"
#include "playtest/player.h"
#include "support/folder_watch.h"
#include "support/saved_game.h"

namespace zorpa {

class LoopbackHost;

/// A running game, and one of the doors by which bytes from outside reach it.
class FuzzRig {
 public:
  static std::vector<std::string> TargetNames();

  /// Throws for an unknown target.
  explicit FuzzRig(std::string_view targetName);
  ~FuzzRig();

  /// Sound inputs to start from. Where the target reads several files, each is a line.
  std::vector<std::string> Samples() const;
  Mutator MakeMutator() const;

  /// Has the game load `input` in the way that it would in play. Throws when it gets stuck, the
  /// engine catches an error, or a file beside the data folder is touched.
  void Feed(std::string_view input);

 private:
  struct Door;
  static const Door kDoors[];

  std::vector<std::string> RoomSamples() const;
  std::vector<std::string> FileSamples() const;
  std::vector<std::string> FeedSamples() const;
  std::vector<std::string> ReplySamples() const;

  void WriteLines(std::string_view input) const;
  void LoadRoom(std::string_view input);
  void LoadCharacters(std::string_view input);
  void LoadSlots(std::string_view input);
  void LoadRoomIndex(std::string_view input);
  void LoadFeed(std::string_view input);
  void LoadReply(std::string_view input);

  void Stay(const std::string& scene);
  void AwaitNetwork(const std::function<bool()>& done);
  void ThrowOnFault();

  const Door& door;
  const Files saved = SavedGame();
  /// Holds the data folder, and decoys beside it that nothing may touch.
  TemporaryFolder yard;
  FolderWatch decoys;
  std::unique_ptr<LoopbackHost> network;
  Player player;
};

}  // namespace zorpa
