#pragma once

#include <memory>

#include "app/widgets/recycling_system.h"
#include "engine/ui/scroll_view.h"

namespace zorpa {

enum class DirectionType { Vertical, Horizontal };

/// A scrolling list of any length that makes only the cells it needs to fill its view. Its content
/// carries a `GridLayoutData`, and its prototype cell an `ICell`.
class Rollivant : public engine::ScrollView {
 public:
  static void Describe(engine::Schema<Rollivant>& schema);

  /// The cells appear in the next frame, here and after a reload.
  void Initialize();
  void Initialize(Ref<IRollivantDataSource> dataSource);
  /// Goes back to the start with new cells. Does nothing before `Initialize`.
  void ReloadData() { ReloadData(DataSource); }
  void ReloadData(Ref<IRollivantDataSource> dataSource);
  /// For the next reload.
  void UpdatePrototypeCell(Ref<engine::RectTransform> newPrototypeCell);

  /// The columns of a vertical grid or the rows of a horizontal one. A new count takes a reload,
  /// and for rows a new `Initialize`.
  int Segments() const { return std::max(segments, 1); }
  void SetSegments(int value);

  Ref<IRollivantDataSource> DataSource;
  bool IsGrid = false;
  Ref<engine::RectTransform> PrototypeCell;
  bool SelfInitialize = true;
  DirectionType Direction = DirectionType::Vertical;

 protected:
  void OnStarted() override;

 private:
  void BuildPool();
  void OnValueChangedListener(Vector2 normalizedPos);

  int segments = 1;

  std::unique_ptr<RecyclingSystem> recyclingSystem;
  engine::RoutineHandle initRoutine;
  Vector2 prevAnchoredPos{0};
};

}  // namespace zorpa
