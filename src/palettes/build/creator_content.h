#pragma once

#include <vector>

#include "palettes/build/palette_wrapper.h"

namespace zorpa {

class SceneCreatorPalette;

/// The build palette's grid of cards. Its node's local height is the scroll position, and its rows
/// load as they come near.
class CreatorContent : public engine::Component {
 public:
  /// No finger holds the grid.
  static constexpr int EMPTY = IEntity::EMPTY;
  /// How far a finger must take a card to the left to pull its item out.
  static constexpr float DRAG_THRESHOLD = -1.2f;

  static void Describe(engine::Schema<CreatorContent>& schema);

  void Init(Ref<InteractiveSystem> iSystem);
  /// Replaces the grid. `subCategory` chooses the layout, and is `None` for a theme.
  void SetWrappers(PaletteWrappers cards, subCategoryName subCategory);
  const PaletteWrappers& Wrappers() const { return wrappers; }
  void IUpdate();

  /// These answer the pointer's owner from then on: the palette, a new object, or none.
  virtual Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId);
  /// Answers the new object, a paper's preview, or none.
  virtual Ref<IObject> OnTap(Vector2 worldPoint, int pointerId);

  /// The world heights between which previews stay active.
  float TopObjectVisibleLimit() const;
  float BotObjectVisibleLimit() const;

  Ref<SceneCreatorPalette> palette;
  /// The template of an item's backing.
  Ref<Node> card;

 protected:
  virtual engine::Routine LoadObjectsAsync();

  /// Empty while the room is changing modes, when a new object would be set up for the wrong one.
  Ref<PaletteWrapper> CardAt(Vector2 worldPoint) const;
  bool IsPulledOut(Vector2 worldPoint) const;
  /// Lets go of the grid, and gives the held card's new object, selected and under the finger.
  Ref<IObject> PullOut(Vector2 worldPoint);
  /// Notes the finger's height for the fling.
  void SampleTouch(float height) { lastTouchX = std::exchange(currentTouchX, height); }

  int dragPointerId = EMPTY;

 private:
  struct Layout {
    int columns;
    float halfHeight;
    float spacing;
    int initialSpawnLimit;

    float Gap() const { return 2 * halfHeight + spacing; }
  };
  static constexpr Layout kItemLayout{3, 1, 0.25f, 21};
  static constexpr Layout kColorLayout{6, 0.5f, 0.1f, 66};
  /// The grid's height when it shows its first row.
  static constexpr float bottomLimit = 4;

  engine::Routine LoadNextBatchAsync(int rowCount);
  engine::Routine LoadCards(int count);
  void UpdatePositions();
  void LoadRowsComingNear();
  bool IsBuilding() const;
  float ScrollHeight() const { return GetNode()->LocalPosition().y; }
  void SetScrollHeight(float height);
  float HeightInPalette(Vector2 worldPoint) const;

  std::string objectSpawnAudio = "object spawn";
  float zOrder = -1;  ///< Of the previews.
  float displayHeight = 10;
  float topPadding = 0.25f;
  float bottomPadding = 0.5f;

  Vector2 camSize{0};
  PaletteWrappers wrappers;
  Layout layout = kItemLayout;
  float topLimit = bottomLimit;
  float targetPosition = bottomLimit;

  Ref<PaletteWrapper> dragWrapper;
  Vector2 dragStart{0};
  float offset = 0;  ///< From the grid up to the finger.
  /// The finger's two latest heights.
  float lastTouchX = 0;
  float currentTouchX = 0;

  float dragStartY = bottomLimit;  ///< The height up to which rows have been asked for.
  int spawnIndex = 0;              ///< The next card to load.
  engine::RoutineHandle loadWrapperRoutine;
  std::vector<engine::RoutineHandle> allSpawningRoutine;
};

}  // namespace zorpa
