#pragma once

#include <string>

#include "common/vocabulary.h"
#include "engine/ui/pointer.h"

namespace zorpa {

/// Tells when a pointer has rested on its rectangle for a while.
class LongPressEventTrigger : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent&) override { isPointerDown = false; }
  void OnPointerExit(const engine::PointerEvent&) override { isPointerDown = false; }

  /// True from a long press until the next press.
  bool LongPressTriggered() const { return longPressTriggered; }

  float durationThreshold = 1;  ///< Seconds.
  /// Raised once a press.
  engine::Event<> onLongPress;

 private:
  void OnUpdate() override;

  bool isPointerDown = false;
  bool longPressTriggered = false;
  float timePressStarted = 0;
};

/// A tile for one of the player's own rooms. A tap opens it in build mode, and a long press offers
/// to empty it.
class RoomSelector : public engine::Component {
 public:
  static void Describe(engine::Schema<RoomSelector>& schema);

  void OnRoomSelected();
  void ResetRoom();

 protected:
  void OnCreated() override;

 private:
  std::string SceneId() const;

  std::string roomId;
  float longPressDuration = 1.2f;  ///< Seconds.
  Ref<LongPressEventTrigger> longPressEventTrigger;
};

}  // namespace zorpa
