#pragma once

#include <span>
#include <string>
#include <vector>

#include "palettes/palette_object.h"
#include "palettes/swipe.h"

namespace zorpa {

class Batch;
class CharacterPalette;

/// Shows a tab as pages, one view apart. Only the page in view holds real characters.
class BatchPaletteContent : public engine::Component {
 public:
  /// How far a finger must rise to pull a character out.
  static constexpr float DRAG_THRESHOLD = 0.5f;

  static void Describe(engine::Schema<BatchPaletteContent>& schema);
  static int PageSize(float viewWidth, float widthPerCharacter, int memoryMegabytes);

  void Init(Ref<CharacterPalette> owner) { palette = owner; }
  void PlaceArrows(float viewWidth);
  /// Replaces all pages; without a tab there are none.
  void SetObjects(const PaletteTab* tab);
  void UpdatePositions(bool lerp);
  /// Towards the next page that has anyone on it, or the one before.
  void OnSwipe(bool isLeftSwipe);

  /// Each answers who holds the pointer next: the palette, a character pulled out of it, or none.
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId);
  Ref<IObject> OnPointerDrag(Vector2 worldPoint, int pointerId);
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId);
  Ref<IObject> OnTap(Vector2 worldPos, int pointerId);

  /// False while there is no page to take it.
  bool OnCharacterDropped(Ref<PaletteObject> paletteObject);
  void RemoveObjectFromPalette(Ref<PaletteObject> paletteObject);
  void UnloadCurrentBatch();
  /// Gets the art of the page in view ready to be shown, `pagesAFrame` pages of art a frame.
  void PrepareToShow(int pagesAFrame);
  /// By template GUID; without one, the first of the page.
  Ref<PaletteObject> GetCharacterFromCurrentBatch(std::string_view guid = {}) const;
  Ref<PaletteObject> GetDragCharacter(Vector2 worldPoint) const;

 protected:
  void OnDisabled() override;

 private:
  void BuildPages(const PaletteTab& tab);
  void AddPage(std::span<const std::string> guids, float x);
  void StartLoading(int index);
  engine::Routine SetBatch(int index);
  engine::Routine PrepareArt(int pagesAFrame);
  void HeadFor(int index);
  Ref<IObject> PullOut(Vector2 worldPoint, int pointerId);
  Ref<Batch> CurrentBatch() const;
  int LastIndex() const { return static_cast<int>(batches.size()) - 1; }
  float RestingX(int index) const;
  float TouchX(Vector2 worldPoint) const;

  Vector3 scaleFactor{1};  ///< Of a character that is pulled out.
  float gap = 1;           ///< The width that a page allows for each character.
  float restLine = 0;
  float zOrder = 0;
  Ref<Node> leftScroll;
  Ref<Node> rightScroll;

  Ref<CharacterPalette> palette;
  std::vector<Ref<Batch>> batches;
  int batchIndex = -1;     ///< The page that holds characters.
  int nextBatchIndex = 0;  ///< The page that the strip settles on.
  engine::RoutineHandle loadBatchRoutine;
  engine::RoutineHandle prepareRoutine;
  Swipe swipe;
  Ref<PaletteObject> dragObject;
  Vector2 dragStart{0};
};

}  // namespace zorpa
