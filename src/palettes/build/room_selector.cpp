/*
 * Opens one of the player's rooms on a tap and offers to reset it on a long press.
 * LongPressEventTrigger times the press on each update and raises its event, which RoomSelector
 * answers with a dialog. Its flag outlives the release, so that OnRoomSelected can tell the end of
 * a long press from a tap.
 */
#include "palettes/build/room_selector.h"

#include "app/game_manager.h"
#include "app/storage.h"
#include "engine/scene/schema.h"
#include "services/plugin_manager.h"
#include "services/ui_manager.h"

namespace zorpa {

void LongPressEventTrigger::OnPointerDown(const engine::PointerEvent&) {
  timePressStarted = engine::Time::Now();
  isPointerDown = true;
  longPressTriggered = false;
}

void LongPressEventTrigger::OnUpdate() {
  if (!isPointerDown || longPressTriggered) return;
  if (engine::Time::Now() - timePressStarted <= durationThreshold) return;
  // Set before raising, so that a press held longer raises nothing more. Only the next
  // OnPointerDown clears it.
  longPressTriggered = true;
  onLongPress.Raise();
}

void RoomSelector::Describe(engine::Schema<RoomSelector>& schema) {
  schema.Field("roomId", &RoomSelector::roomId)
      .Field("longPressDuration", &RoomSelector::longPressDuration)
      .Action("OnRoomSelected", &RoomSelector::OnRoomSelected);
}

void RoomSelector::OnCreated() {
  longPressEventTrigger = GetNode()->AddComponent<LongPressEventTrigger>();
  longPressEventTrigger->durationThreshold = longPressDuration;
  longPressEventTrigger->onLongPress.Subscribe(this, [this] {
    engine::Log("Long pressed {}", Name());
    ResetRoom();
  });
}

std::string RoomSelector::SceneId() const { return std::string(TownType::CustomTown) + roomId; }

void RoomSelector::OnRoomSelected() {
  // The end of a long press would open the room behind the dialog.
  if (longPressEventTrigger->LongPressTriggered()) return;
  Json config;
  QX_JSONHelper::SetSceneIDName(config, SceneId());
  config.Set("createMode", true);
  QX_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  GameManager::LoadScene("SceneCreator", config);
}

void RoomSelector::ResetRoom() {
  constexpr int kYes = 0;
  // The id is copied into the callback, so the answer doesn't need this tile any more. Buttons
  // count from 0 in the order of the list below, which makes 0 "Yes".
  const auto onAnswer = [sceneId = SceneId()](int button) {
    if (button != kYes) return;
    StorageManager::Delete(sceneId + ".json");
    StorageManager::Delete(sceneId + ".png");
  };
  PluginManager::Instance()->UI().showDialog("Velvessa", "Do you want to reset this room?",
                                             {"Yes", "Cancel"}, onAnswer);
}

}  // namespace zorpa
