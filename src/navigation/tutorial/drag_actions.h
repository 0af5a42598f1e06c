#pragma once

// The steps that ask for a drag.

#include "navigation/tutorial/tutorial_action.h"

namespace zorpa {

class IObject;
class TutorialCharacter;

/// The hand shows the way from `startPos` to `endPos` again and again. It and the dimming get out
/// of the way while the player holds anything.
class GuidedDragAction : public TutorialAction {
 public:
  /// Set the two points first.
  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;

 protected:
  /// Where the hand takes hold of it, as the camera sees it.
  Vector3 GripOf(Ref<IObject> object) const;
  /// One frame of starting the guide from `object`, which slides in if it was left at a side of
  /// the view: the room doesn't scroll, and the buttons there take the finger.
  void StartFrom(Ref<IObject> object);

  /// As the camera sees them. The guide follows any change.
  Vector3 startPos{0};
  Vector3 endPos{0};

 private:
  virtual void OnRevealed() {}
  void StartGuide();

  engine::Tween moveSequence;
  bool isRevealed = false;
};

/// Take the first card's item out of the build palette.
class DragEntityTutorialAction : public GuidedDragAction {
 public:
  explicit DragEntityTutorialAction(Vector3 end) { endPos = end; }
  void InitEvent() override;
  void UpdateEvent() override;
  /// What was placed can't be touched again until a later step needs it.
  void ExitEvent() override;
  void OnEntityDragged(Ref<IObject> entity);

 private:
  Vector3 FirstCard() const;

  Ref<IObject> placed;
};

/// Move the table, anywhere.
class TableEntityDraggedInBuildModeAction : public GuidedDragAction {
 public:
  void InitEvent() override;
  void UpdateEvent() override;

 private:
  void OnRevealed() override;
  void OnEntityDragged(Ref<IObject> entity);

  Vector3 way{0};
};

/// Put the chair in the dustbin, which shows for this step alone.
class ChairDragToTrashAction : public GuidedDragAction {
 public:
  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;

 private:
  void OnRevealed() override;
  void OnEntityDragged() { IsPerformed = true; }

  Ref<Node> trashHighlightTransform;
};

/// Bring the character out of the drawer, unless it stands in the room already.
class CharacterDragAction : public GuidedDragAction {
 public:
  void InitEvent() override;
  void UpdateEvent() override;

 private:
  void FollowCharacter();
  void OnEntityDragged() { IsPerformed = true; }

  Ref<TutorialCharacter> character;
};

}  // namespace zorpa
