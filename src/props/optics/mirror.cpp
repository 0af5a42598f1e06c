#include "props/optics/mirror.h"

#include "common/extensions.h"
#include "engine/scene/schema.h"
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
  targetImage->SetTexture(AttachTarget(mirrorCamera, kLiveViewSide));
}

void IOMirror::InitInPlayMode() {
  ShowLivePicture(true);
  const Ref<Node> eye = mirrorCamera->GetNode();
  eye->SetPosition(Vector3Extension::SetZ(eye->Position(), kMirrorCameraZ));
}

void IOMirror::ShowLivePicture(bool live) const {
  mirrorCamera->GetNode()->SetActive(live);
  targetImage->GetNode()->SetActive(live);
  MirrorImage->SetActive(!live);
}

}  // namespace zorpa
