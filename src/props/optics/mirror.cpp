/*
 * Switches a mirror between a live view and its painted picture, and limits how many mirrors of a
 * room are live at once. Entering play mode counts the other live mirrors and takes a place if one
 * is free; create mode and the palette give it up. Having a render target is what marks a mirror
 * as live, so no separate count has to be kept in step.
 */
#include "props/optics/mirror.h"

#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/optics/live_view.h"

namespace zorpa {
namespace {

/// Before even what is being carried.
constexpr float kMirrorCameraZ = -46;

}  // namespace

void IOMirror::Describe(engine::Schema<IOMirror>& schema) {
  schema.Field("targetImage", &IOMirror::targetImage)
      .Field("MirrorImage", &IOMirror::MirrorImage)
      .Field("mirrorCamera", &IOMirror::mirrorCamera);
}

void IOMirror::Init() {
  id = ID::MIRROR;
  isStatic = true;
}

void IOMirror::InitInPlayMode() {
  // A mirror that is already live keeps its place. Otherwise two live others leave room for it,
  // while three make it show the painted gleam.
  ShowLivePicture(IsLive() || LiveMirrorsBesides() < kMostLiveMirrors);
  const Ref<Node> eye = mirrorCamera->GetNode();
  eye->SetPosition(Vector3Extension::SetZ(eye->Position(), kMirrorCameraZ));
}

bool IOMirror::IsLive() const { return static_cast<bool>(mirrorCamera->Target()); }

// Without a room there is nothing to count, so the mirror may go live. One that is being destroyed
// no longer takes up a place.
int IOMirror::LiveMirrorsBesides() const {
  const Ref<InteractiveSystem> room = ISystem();
  if (!room) return 0;
  const auto mirrors = room->GetComponentsInChildren<IOMirror>(engine::Search::All);
  return static_cast<int>(std::ranges::count_if(mirrors, [this](const Ref<IOMirror>& mirror) {
    return mirror.Get() != this && mirror->IsLive() && !mirror->IsBeingDestroyed();
  }));
}

void IOMirror::ShowLivePicture(bool live) {
  // A repeated call with true keeps the existing target. A call with false is fine on a mirror
  // that was never live, as DetachTarget checks for a target first.
  if (live && !IsLive()) targetImage->SetTexture(AttachTarget(mirrorCamera, kLiveViewSide));
  if (!live) {
    DetachTarget(mirrorCamera);
    targetImage->SetTexture(nullptr);
  }
  mirrorCamera->GetNode()->SetActive(live);
  targetImage->GetNode()->SetActive(live);
  MirrorImage->SetActive(!live);
}

}  // namespace zorpa
