/*
 * Draws what cameras see to the screen, into a render target or into a recording. For the screen,
 * BeginScreen first renders the extra cameras in view, then the destination is bound, and
 * DrawScreenOn draws the world, the overlays over it, and finally sees to art out of view.
 * DrawView, RecordView and PrepareView share FilterOf, so they choose renderers by the same rules.
 * The functions that prepare art pass one allowance through their calls and report whether
 * everything was ready.
 */
#include "engine/render/drawing.h"

#include <map>

#include "engine/core/guard.h"
#include "engine/render/backdrop.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

Rect AllOf(const Texture& texture) { return {{0, 0}, texture.Size()}; }

/// Brings mirrors and lenses up to date before the screen shows them.
void BeginScreen() {
  gl::Require();
  // Counted before the extra cameras render, so their drawing already belongs to the new picture.
  ++gl::screenDraws;
  const Ref<Camera> main = Camera::Main();
  if (!main) return;
  // Each Render binds its camera's target, so the callers bind their own framebuffer only after
  // BeginScreen.
  for (Camera* camera : Camera::AllEnabled()) {
    if (camera->Target() && camera->View().Overlaps(main->View())) camera->Render();
  }
}

void FillViewport(const Rect& viewport, Color color) {
  // glClear ignores the viewport, so the scissor confines it to the rectangle. The test stays on
  // afterwards; gl::Clear turns it off before it fills a whole framebuffer.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height());
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawScreenOn(const Texture* target, const Rect& viewport) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) FillViewport(viewport, kBlack);
  // Without a camera the empty layer mask keeps the world out, but overlays are still gathered, as
  // they bypass the filter.
  DrawList list(camera ? DrawList::Filter{camera->View(), camera->CullingMask()}
                       : DrawList::Filter{{}, LayerMask::None()});
  if (camera) DrawWorldOnScreen(list, target, viewport, *camera);
  Batch overlays(target, viewport, {{0, 0}, Screen::Size()});
  list.DrawOverlays(overlays);
  list.KeepReadyWhatIsOutOfView();
  TrimTextures();
}

DrawList::Filter FilterOf(const Camera& camera) {
  const Ref<Camera> main = Camera::Main();
  const Ref<Node> hidden = camera.ShowsWorldOnly() && main ? main->GetNode() : nullptr;
  // Unlike the main camera's filter, this one sets nearZ: for a camera at z -10, a renderer at -12
  // is dropped and one at -10 stays.
  return {camera.View(), camera.CullingMask(), camera.GetNode()->Position().z, hidden};
}

// Keyed by texture, so a page that many renderers share is prepared only once.
void NoteArtOf(Node& branch, float pixelsPerWorldUnit, std::map<const Texture*, bool>& shown) {
  if (!branch.ActiveSelf()) return;
  for (const auto& component : branch.OwnedComponents()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (renderer && renderer->Enabled()) {
      Guard(renderer, [&] { NoteArt(*renderer, pixelsPerWorldUnit, shown); });
    }
  }
  for (const auto& child : branch.OwnedChildren()) NoteArtOf(*child, pixelsPerWorldUnit, shown);
}

}  // namespace

void Blit(const Texture& source, RenderTarget& target, const Material* material) {
  target.BindForDrawing();
  Batch(&target, AllOf(target), kWholeTexture).Cover(source, material);
}

void Blit(const Texture& source, RenderTarget& target, const Rect& area) {
  target.BindForDrawing();
  Batch(&target, area, kWholeTexture).Cover(source, nullptr);
}

void DrawView(const Camera& camera, RenderTarget& target) {
  target.BindForDrawing();
  gl::Clear(camera.BackgroundColor());
  Batch batch(&target, AllOf(target), camera.View());
  DrawList(FilterOf(camera)).DrawWorld(batch, GlobalLight::Current());
}

Recording RecordView(const Camera& camera) {
  Recording recording;
  const Ref<RenderTarget> target = camera.Target();
  recording.background = camera.BackgroundColor();
  {
    // The enclosing block destroys the batch before Freeze, so nothing is left that could still
    // write to the recording.
    Batch batch(recording, AllOf(*target), camera.View());
    DrawList(FilterOf(camera)).DrawWorld(batch, GlobalLight::Current());
  }
  recording.Freeze();
  return recording;
}

bool PrepareView(const Camera& camera, int most) {
  return DrawList(FilterOf(camera)).Prepare(most);
}

bool PrepareArt(const Node& branch, int& most) {
  // An inactive branch shows nothing, so it counts as ready and takes nothing from the allowance.
  if (!branch.ActiveSelf()) return true;
  bool isReady = true;
  for (const auto& component : branch.OwnedComponents()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    const Sprite* sprite = renderer && renderer->Enabled() ? renderer->ShadedSprite() : nullptr;
    if (const Ref<Texture> page = sprite ? sprite->Page() : nullptr) {
      isReady = page->Prepare(most) && isReady;
    }
  }
  for (const auto& child : branch.OwnedChildren()) isReady = PrepareArt(*child, most) && isReady;
  return isReady;
}

bool PrepareToShow(Node& branch, const Camera& camera, int& most) {
  const Ref<RenderTarget> target = camera.Target();
  const float pixels = target ? float(target->Height()) : float(Screen::Height());
  std::map<const Texture*, bool> shown;
  // With 1080 pixels over a view 11.52 units high, this passes 93.75 pixels per world unit.
  NoteArtOf(branch, pixels / camera.View().Height(), shown);
  bool isReady = true;
  for (const auto& use : shown) {
    // PrepareToBind is called before isReady is tested, so one unready texture doesn't keep the
    // later ones from their turn.
    Guard(use.first, [&] { isReady = use.first->PrepareToBind(use.second, most) && isReady; });
  }
  return isReady;
}

void DrawScreen(RenderTarget& target) {
  BeginScreen();
  target.BindForDrawing();
  DrawScreenOn(&target, AllOf(target));
}

void DrawScreenToWindow(const Rect& area) {
  BeginScreen();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Clears the whole window, including the margins around the area, which DrawScreenOn doesn't
  // fill.
  gl::Clear(kBlack);
  DrawScreenOn(nullptr, area);
}

void FinishDrawing() { glFinish(); }

}  // namespace engine
