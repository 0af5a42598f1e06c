/*
 * Makes a butterfly lean into its movement, and a balloon that builds on it pop or sink. OnMoved
 * stores the last move, and IUpdate turns it into a tilt during a drag, then lets the tilt die
 * away after release.
 */
#include "props/toys/butterfly.h"

#include <cmath>
#include "common/extensions.h"
#include "engine/scene/schema.h"

namespace zorpa {

namespace {

constexpr float kLift = 0.7f;
/// Shares of the way, each frame.
constexpr float kStraightening = 0.1f;
constexpr float kLeaning = 0.2f;
constexpr float kSinkingStep = 0.003f;
/// A move shorter than this has no direction worth leaning into.
constexpr float kHovering = 0.005f;

Quaternion Heading(Vector2 move) {
  if (glm::length(move) < kHovering) return engine::kNoRotation;
  // The angle is measured from straight up: a move to the right gives atan2(-1, 0), or -90
  // degrees, a clockwise lean.
  return engine::Euler(0, 0, glm::degrees(std::atan2(-move.x, move.y)));
}

}  // namespace

void IOButterfly::Describe(engine::Schema<IOButterfly>& schema) {
  schema.Field("zPosition", &IOButterfly::zPosition);
}

void IOButterfly::Init() {
  IOSimple::Init();
  ReturnToFlyingDepth();
  id = ID::BUTTERFLY;
  // Clears what was added before, so it must follow IOSimple::Init and come ahead of the new
  // entry.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::TRASH});
  elevationOffset = kLift;
}

void IOButterfly::OnMoved(Vector2 move) {
  IOSimple::OnMoved(move);
  moveVector = move;
}

void IOButterfly::IUpdate() {
  IOSimple::IUpdate();
  if (IsDragged()) tiltRotation = Heading(moveVector);
  // From upright, a heading of -90 degrees becomes -81 here, and the node then turns a fifth of
  // the way, to -16.2.
  tiltRotation = engine::Slerp(tiltRotation, engine::kNoRotation, kStraightening);
  SetLocalRotation(engine::Slerp(LocalRotation(), tiltRotation, kLeaning));
}

void IOButterfly::OnReleased() {
  ReturnToFlyingDepth();
  IOSimple::OnReleased();
}

void IOButterfly::ReturnToFlyingDepth() {
  GetNode()->SetPosition(Vector3Extension::SetZ(Position(), zPosition));
}

void IOBalloon::Describe(engine::Schema<IOBalloon>& schema) {
  schema.Field("popVfx", &IOBalloon::popVfx).Field("popOnTap", &IOBalloon::popOnTap);
}

void IOBalloon::Init() {
  IOButterfly::Init();
  // Added after IOButterfly::Init, whose reset would otherwise drop it.
  onReleaseFilter.AddInteractors({ID::WALL});
}

bool IOBalloon::OnTap(Vector2 worldPos, int pointerId) {
  if (popVfx && popOnTap) {
    engine::Instantiate(popVfx, Position());
    DestroySceneObject();
  }
  return IOButterfly::OnTap(worldPos, pointerId);
}

void IOBalloon::DropTo(float worldBottom, float zOrder) {
  MoveTo(Vector3Extension::SetZ(PositionAfterSettingBottom(worldBottom), zOrder),
         {.step = kSinkingStep});
}

}  // namespace zorpa
