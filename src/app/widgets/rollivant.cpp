/*
 * Ties a scroll view to the recycling system for its direction. `Initialize` creates that system
 * and hands it the settings, and `BuildPool` starts its routine. Scroll changes reach the system
 * only once the pool is built, and the shift it returns is worked into the scroll view's own
 * positions.
 */
#include "app/widgets/rollivant.h"

#include "engine/scene/schema.h"

namespace zorpa {

void Rollivant::Describe(engine::Schema<Rollivant>& schema) {
  schema.Field("IsGrid", &Rollivant::IsGrid)
      .Field("PrototypeCell", &Rollivant::PrototypeCell)
      .Field("SelfInitialize", &Rollivant::SelfInitialize)
      .Field("Direction", &Rollivant::Direction)
      .Field("Segments", &Rollivant::segments);
}

void Rollivant::OnStarted() {
  // `Initialize` was called before the start, so its settings stay.
  if (recyclingSystem) return;
  SetVertical(true);
  SetHorizontal(false);
  if (SelfInitialize) Initialize();
}

void Rollivant::Initialize(Ref<IRollivantDataSource> dataSource) {
  DataSource = dataSource;
  Initialize();
}

void Rollivant::Initialize() {
  // The routine runs on the old recycling system, so it has to stop before that is replaced.
  initRoutine.Stop();
  // The cells are nodes under the content and have to be destroyed explicitly.
  if (recyclingSystem) recyclingSystem->ResetCellPool();
  const bool isVertical = Direction == DirectionType::Vertical;
  if (isVertical) {
    recyclingSystem = std::make_unique<VerticalRecyclingSystem>();
  } else {
    recyclingSystem = std::make_unique<HorizontalRecyclingSystem>();
  }
  recyclingSystem->Viewport = Viewport();
  recyclingSystem->Content = Content();
  recyclingSystem->PrototypeCell = PrototypeCell;
  recyclingSystem->IsGrid = IsGrid;
  recyclingSystem->segments = Segments();
  SetVertical(isVertical);
  SetHorizontal(!isVertical);
  ReloadData();
}

void Rollivant::ReloadData(Ref<IRollivantDataSource> dataSource) {
  if (!recyclingSystem) return;
  // The `DataSource` member stays as it is, and a reload without an argument uses that one.
  recyclingSystem->DataSource = dataSource;
  BuildPool();
}

void Rollivant::BuildPool() {
  StopMovement();
  // Keeps the listener away from a pool that is still being built.
  OnValueChanged.Unsubscribe(this);
  initRoutine.Stop();
  initRoutine = Start(recyclingSystem->InitCoroutine(
      [this] { OnValueChanged.Subscribe(this, &Rollivant::OnValueChangedListener); }));
  prevAnchoredPos = Content()->AnchoredPosition();
}

void Rollivant::UpdatePrototypeCell(Ref<engine::RectTransform> newPrototypeCell) {
  if (recyclingSystem) recyclingSystem->PrototypeCell = newPrototypeCell;
}

void Rollivant::SetSegments(int value) {
  segments = value;
  if (recyclingSystem && Direction == DirectionType::Vertical)
    recyclingSystem->segments = Segments();
}

void Rollivant::OnValueChangedListener(Vector2) {
  const Vector2 direction = Content()->AnchoredPosition() - prevAnchoredPos;
  // Recycling has shifted the content, so the start position gets the same shift and their
  // distance is kept.
  SetContentStartPosition(ContentStartPosition() +
                          recyclingSystem->OnValueChangedListener(direction));
  // Read after the shift, which would otherwise count as scrolling next time.
  prevAnchoredPos = Content()->AnchoredPosition();
}

}  // namespace zorpa
