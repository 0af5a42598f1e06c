/*
 * Runs the build-mode bin from what the player holds to what becomes of it. IEUpdate reads the
 * selection each frame, decides whether the bin shows and works out `highlight`, while the
 * UpdatePosition routine slides the node towards whatever `IsShowing` says. A drop enters through
 * OnHandleInteractee and goes on to RecycleOrDestroy, which flings characters back and starts
 * ThrowInDustbin for other things. That routine shares `highlight` with the per-frame code, and
 * its handle keeps the bin out while a throw is under way.
 */
#include "palettes/build/trash.h"

#include "app/game_manager.h"
#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "entities/state_manager.h"
#include "palettes/build/build_analytics.h"
#include "palettes/palette_object.h"
#include "props/light/lights.h"

namespace zorpa {
namespace {

using engine::Search;
using engine::Time::kDelta;

bool IsCharacter(Ref<IObject> object) {
  return object.As<PaletteObject>() &&
         (object->id == ID::CHARACTER || object->id == ID::BABY_CHARACTER);
}

/// Nothing that is on its way into the bin can be grabbed, or take a drop.
void SwitchOffColliders(Ref<IObject> object) {
  for (const auto& collider : object->GetComponentsInChildren<engine::Collider>(Search::All)) {
    collider->SetEnabled(false);
  }
}

}  // namespace

void IETrash::Describe(engine::Schema<IETrash>& schema) {
  schema.Field("trashCan", &IETrash::trashCan)
      .Field("alphaSpriteRenderer", &IETrash::alphaSpriteRenderer)
      .Field("normalColor", &IETrash::normalColor)
      .Field("onHoverColor", &IETrash::onHoverColor)
      .Field("startAlphaSize", &IETrash::startAlphaSize)
      .Field("endAlphaSize", &IETrash::endAlphaSize)
      .Field("yCurve", &IETrash::yCurve)
      .Field("trashVisibleSound", &IETrash::trashVisibleSound, ReadSoundKey)
      .Field("interactSound", &IETrash::interactSound, ReadSoundKey)
      .Field("squaredHoverEnterDistance", &IETrash::squaredHoverEnterDistance)
      .Field("squaredSnapDistance", &IETrash::squaredSnapDistance)
      .Field("offsetPos", &IETrash::offsetPos);
}

void IETrash::Init() {
  constexpr float kHeight = 3.3f;
  constexpr float kDepth = 3;
  constexpr float kFromEdge = 1;
  id = ID::TRASH;
  // The bin's position is local to the camera, whose centre is 0. With a camera 16 wide the left
  // edge is -8, so the bin hides at -9 and shows at -7.
  const float leftEdge = -iSystem->cameraSize.x / 2;
  hideXPos = leftEdge - kFromEdge;
  showXPos = leftEdge + kFromEdge;
  GetNode()->SetLocalPosition({hideXPos, kHeight, kDepth});
  Start(UpdatePosition());
}

// Runs for the bin's whole life, so other code only has to set `IsShowing`, whose number is the
// target. Each frame covers a share of the way that is left: at 60 frames a second 12 / 60 = 0.2,
// which starts fast and settles softly.
engine::Routine IETrash::UpdatePosition() {
  constexpr float kSlideRate = 12;
  while (true) {
    visibility = engine::Lerp(visibility, static_cast<float>(IsShowing), kSlideRate * kDelta);
    const float x = engine::LerpUnclamped(hideXPos, showXPos, visibility);
    GetNode()->SetLocalPosition(Vector3Extension::SetX(GetNode()->LocalPosition(), x));
    co_await engine::NextFrame();
  }
}

void IETrash::ToggleVisibility(State newState) {
  IsShowing = newState;
  if (newState == State::Visible) PlaySound(trashVisibleSound);
}

void IETrash::IEUpdate() {
  const Ref<IObject> selected = iSystem ? iSystem->SelectedIObject() : nullptr;
  const bool isThing =
      selected && !selected.As<IOScrollingObject>() && selected->id != ID::CREATOR_PALETTE;
  // Dragging the room or the build panel also counts as a selection, but must neither bring the
  // bin out nor light it.
  const Ref<IObject> held = isThing ? selected : nullptr;
  ShowHighlight();
  // In the tutorial the bin stays as ToggleVisibility last left it, though its highlight still
  // follows the held object.
  if (iSystem && !GameManager::IsTutorialModeActive()) ComeAndGo(held);
  UpdateHighlight(held);
}

void IETrash::ShowHighlight() const {
  constexpr float kTilt = -25;
  trashCan->GetNode()->SetLocalEulerAngles({0, 0, kTilt * highlight});
  alphaSpriteRenderer->SetColor(engine::Lerp(normalColor, onHoverColor, highlight));
  alphaSpriteRenderer->GetNode()->SetLocalScale(
      engine::Lerp(startAlphaSize, endAlphaSize, highlight));
}

void IETrash::ComeAndGo(Ref<IObject> held) {
  constexpr float kHoldSeconds = 0.85f;
  if (held && IsShowing == State::Hidden) {
    entityHoldTimer += kDelta;
    if (entityHoldTimer <= kHoldSeconds) return;
    entityHoldTimer = 0;
    ToggleVisibility(State::Visible);
  } else if (!iSystem->SelectedIObject() && !dustbinThrowRoutine) {
    IsShowing = State::Hidden;
  }
}

void IETrash::UpdateHighlight(Ref<IObject> held) {
  constexpr float kRate = 5;
  // ThrowInDustbin holds `highlight` at 1 during a throw, and fading it here would work against
  // that. Otherwise the change from dark to lit takes 1 / 5 = 0.2 seconds.
  if (!held && dustbinThrowRoutine) return;
  const bool isAtMouth = held && IsCloseToSnapArea(held->Position());
  highlight = engine::MoveTowards(highlight, isAtMouth ? 1.f : 0.f, kRate * kDelta);
}

// Stays squared to spare the root, so the limits it is compared with are squared too: 2.2 means
// about 1.48 units and 12 about 3.46. Depth is left out.
float IETrash::SquaredDistanceTo(Vector2 point) const {
  const Vector2 way = point - Vector2(Position());
  return glm::dot(way, way);
}

bool IETrash::IsCloseToSnapArea(Vector2 point) const {
  return IsShowing == State::Visible && SquaredDistanceTo(point) <= squaredSnapDistance;
}

bool IETrash::OnHoverEnterInteractee(Ref<IObject> interactee) {
  if (IsShowing != State::Visible) return false;
  if (SquaredDistanceTo(interactee->Position()) > squaredHoverEnterDistance) return false;
  const Ref<IOScrollingObject> scroller = ISystem()->scrollingListner;
  // Remembered so that OnHoverInteracteeExit can put the camera back where it was when the object
  // came near.
  cameraPos = scroller->camPosition;
  scroller->lockX = true;
  return true;
}

void IETrash::OnHoverInteracteeExit(Ref<IObject>) {
  const Ref<IOScrollingObject> scroller = ISystem()->scrollingListner;
  if (!scroller) return;
  scroller->ChangeCameraPosition(cameraPos.x);
  scroller->lockX = false;
}

bool IETrash::OnHandleInteractee(Ref<IObject> interactee) {
  if (!IsCloseToSnapArea(interactee->Position()) || SceneBuilder::IsSceneLoading()) return false;
  RecycleOrDestroy(interactee);
  alphaSpriteRenderer->SetColor(normalColor);
  // The name can still be read here, because ThrowInDustbin waits for at least one frame before it
  // destroys the node.
  BuildAnalytics::ObjectDeleted(*ISystem(), interactee->Name());
  return true;
}

// Works from the innermost rider outwards, so that characters are off a thing before its node is
// destroyed. The list of riders is taken once, but the recursion moves nodes as it goes. With a
// character on a sofa who holds a cup, the character's own call sends the cup to the bin, and the
// sofa's loop then finds it no longer aboard and skips it.
void IETrash::RecycleOrDestroy(Ref<IObject> interactee) {
  for (const Ref<PaletteObject>& rider : interactee->GetComponentsInChildren<PaletteObject>()) {
    // A baby has left already, with the character that held it.
    const bool isAboard = rider != interactee && rider->GetNode()->IsChildOf(interactee->GetNode());
    if (isAboard) RecycleOrDestroy(rider);
  }
  if (IsCharacter(interactee)) {
    FlingBack(interactee);
  } else {
    // Riders have started their own throws by now, so the handle ends up with that of the
    // outermost thing.
    dustbinThrowRoutine = Start(ThrowInDustbin(interactee));
  }
}

void IETrash::FlingBack(Ref<IObject> character) const {
  constexpr float kNearest = 6;
  constexpr float kFarthest = 12;
  constexpr float kDrop = 5;
  constexpr float kSeconds = 0.3f;
  // Must come first: a character still attached to a thing in the bin would be destroyed along
  // with it.
  character->SetParent({});
  character->GetComponentInChildren<StateManager>()->SetState("Stand");
  // Always to the right and down, away from the bin's corner. From a bin at (-7, 3.3) the
  // character lands at x between -1 and 5, and y -1.7.
  const Vector3 way{engine::Random::Range(kNearest, kFarthest), -kDrop, 1};
  engine::Tweens::Move(character->GetNode(), Position() + way, kSeconds).OnComplete([character] {
    // The player may catch the character in mid-flight, and it must not be released out of the
    // hand.
    if (!character->IsDragged()) character->OnReleased();
  });
}

engine::Routine IETrash::ThrowInDustbin(Ref<IObject> interactee) {
  constexpr Vector3 kEnd{0, 0.5f, -0.5f};
  constexpr float kRate = 1.7f;
  for (const auto& lamp : interactee->GetComponentsInChildren<IOLightTap>()) {
    lamp->ToggleOnHandleByTrash();
  }
  SwitchOffColliders(interactee);
  const Ref<Node> thrown = interactee->GetNode();
  // Reparenting comes before the start values are read, since the whole path is in the bin's own
  // space.
  thrown->SetParent(GetNode());
  const Vector3 start = thrown->LocalPosition();
  const Vector3 startScale = thrown->LocalScale();
  PlaySound(interactSound);

  // Takes about 1 / 1.7 = 0.59 seconds, and ends early if the node is destroyed by something else.
  for (float progress = 0; progress <= 1 && thrown;) {
    highlight = 1;
    progress += kRate * kDelta;
    // The last step can carry `progress` past 1, and the clamp makes the scale end at exactly 0.
    // InBack dips below 0 at first, so the thing swells a little before it shrinks.
    const float eased = engine::Evaluate(engine::Ease::InBack, std::min(progress, 1.f));
    thrown->SetLocalScale(startScale * (1 - eased));
    thrown->SetLocalPosition({engine::Lerp(start.x, kEnd.x, eased),
                              start.y + kEnd.y * yCurve.Evaluate(progress), kEnd.z});
    co_await engine::NextFrame();
  }
  engine::Destroy(thrown);
}

}  // namespace zorpa
