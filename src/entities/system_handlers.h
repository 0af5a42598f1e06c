#pragma once

#include <vector>

#include "common/vocabulary.h"

namespace zorpa {

class AnimationPalette;
class CharacterPalette;
class IEntity;
class IESkinnedBG;
class IETrash;
class InteractiveSystem;
class IObject;
class ISystemTab;
class Mannequin;
class PaletteObject;
class SceneCreatorPalette;

/// One of a room's two modes. Both load and save with the room, whichever is active.
class ISystemHandler : public engine::Object {
 public:
  /// Runs once the room file's things are in place.
  virtual engine::Routine OnSceneLoaded(Json configData, Json sceneData) = 0;
  /// Adds the mode's entries to the room file.
  virtual void OnSceneUnload(Json& data) = 0;
  /// The camera's local position for this frame.
  virtual Vector3 UpdateCamera(Vector3 cameraPosition) = 0;
  virtual engine::Routine OnEnter(Ref<ISystemHandler> prev) = 0;
  virtual engine::Routine OnExit(Ref<ISystemHandler> next) = 0;
  /// Prepares every entity outside the camera for `next`, leaves this mode and enters that one.
  virtual engine::Routine SwitchTo(Ref<ISystemHandler> next);
  virtual void InitIEntity(Ref<IEntity> entity) = 0;

  Ref<InteractiveSystem> iSystem;
};

/// Play mode: the character and expression palettes, the room's characters and its fixtures.
class GameSystemHandler : public ISystemHandler {
 public:
  static void Describe(engine::Schema<GameSystemHandler>& schema);

  engine::Routine OnSceneLoaded(Json configData, Json sceneData) override;
  void OnSceneUnload(Json& data) override;
  Vector3 UpdateCamera(Vector3 cameraPosition) override;
  engine::Routine OnEnter(Ref<ISystemHandler> prev) override;
  engine::Routine OnExit(Ref<ISystemHandler> next) override;
  void InitIEntity(Ref<IEntity> entity) override;

  /// Places the characters that `tab` lists.
  void SetCharacterPalette(Ref<ISystemTab> tab, Ref<CharacterPalette> characterPalette);
  /// Hands the room's characters and their places to the character store, in memory.
  void SaveCharacterData();
  /// The same, and writes the store's files.
  void WriteCharacterData();
  void SaveSceneItems(Json& data) const;

  /// Each palette makes way for the other: it closes, and vanishes or comes back.
  void ToggleAnimationPalette();
  void ToggleCharacterPalette();

  Ref<Mannequin> mannequin;  ///< The template, not a copy.
  std::vector<Ref<PaletteObject>> paletteObjects;
  /// The scene's fixtures that are saved, each under its name.
  std::vector<Ref<IEntity>> sceneItems;
  Ref<CharacterPalette> palette;
  Ref<AnimationPalette> animationPalette;
  Ref<ISystemTab> Tab;

 private:
  engine::Routine LoadPalettes(Json configData);
  void SetPalettesActive(bool active) const;
};

/// Build mode: the build palette, the dustbin and the room's papers.
class CreatorSystemHandler : public ISystemHandler {
 public:
  static void Describe(engine::Schema<CreatorSystemHandler>& schema);

  engine::Routine OnSceneLoaded(Json configData, Json sceneData) override;
  void OnSceneUnload(Json& data) override { SaveSkinnedBGData(data); }
  Vector3 UpdateCamera(Vector3 cameraPosition) override;
  engine::Routine OnEnter(Ref<ISystemHandler> prev) override;
  engine::Routine OnExit(Ref<ISystemHandler> next) override;
  void InitIEntity(Ref<IEntity> entity) override;

  void SaveSkinnedBGData(Json& data) const;
  const std::vector<Ref<IESkinnedBG>>& GetSkinnedBgs() const { return skinnedBgs; }
  bool OnBack();

  bool IsActive = false;
  Ref<SceneCreatorPalette> palette;
  std::vector<Ref<IESkinnedBG>> skinnedBgs;
  Ref<IETrash> trash;

 private:
  void LoadPalette(const Json& configData);
  void PutTrashAway() const;
};

}  // namespace zorpa
